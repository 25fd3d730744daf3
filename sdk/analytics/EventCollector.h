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

#include "sdk/NetworkOptions.h"
#include "sdk/ValueForms.h"

namespace sdk {

class EventCollector {
 public:
  // Events buffered before a batch goes without waiting for Flush.
  static constexpr size_t kBatchSize = 20;

  // Each POST ends within `limits.deadline`.
  EventCollector(HttpUrl url, const NetworkLimits& limits);
  // Sends what is still buffered or queued, waiting at most `limits.shutdownGrace` for the
  // collector; what is still unsent then is given up with a warning. Joins the sender.
  ~EventCollector();
  EventCollector(const EventCollector&) = delete;
  EventCollector& operator=(const EventCollector&) = delete;

  // One event line (a JSON object, no line feed); main thread.
  void Add(std::string line);
  // Hands the buffered lines to the sender at once; main thread, does not wait for the POST.
  void Flush();

 private:
  void Send(std::stop_token stop);

  // Waits for the sender to have sent everything queued, at most the shut-down grace; the
  // batches not sent by then (also the one on its way).
  size_t AwaitDelivery();

  HttpUrl url_;
  NetworkLimits limits_;
  std::vector<std::string> buffer_;  // main thread only
  std::mutex mutex_;
  std::condition_variable_any wake_;  // the sender: a batch is queued
  std::condition_variable idle_;      // shutting down: the sender has finished a batch
  std::deque<std::string> batches_;   // request bodies waiting for the sender; guarded by mutex_
  bool sending_ = false;              // a batch is on its way; guarded by mutex_
  std::jthread sender_;               // last: started once everything above exists
};

}  // namespace sdk
