#pragma once
// Sends analytics events to an HTTP collector: lines are buffered and POSTed in batches
// (one JSON object a line, application/x-ndjson) by a sender thread of its own.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "sdk/ValueForms.h"

namespace sdk {

class EventCollector {
 public:
  // Events buffered before a batch goes without waiting for Flush.
  static constexpr size_t kBatchSize = 20;

  explicit EventCollector(HttpUrl url);
  // Sends what is still buffered or queued, then joins the sender.
  ~EventCollector();
  EventCollector(const EventCollector&) = delete;
  EventCollector& operator=(const EventCollector&) = delete;

  // One event line (a JSON object, no line feed); main thread.
  void Add(std::string line);
  // Hands the buffered lines to the sender at once; main thread, does not wait for the POST.
  void Flush();

 private:
  void Send(std::stop_token stop);

  HttpUrl url_;
  std::vector<std::string> buffer_;  // main thread only
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::string> batches_;  // request bodies waiting for the sender; guarded by mutex_
  std::jthread sender_;              // last: started once everything above exists
};

}  // namespace sdk
