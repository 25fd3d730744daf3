/*
 * Gathers event lines on the caller's side, joins them into newline-ended batches and posts these
 * in order from a sender thread. The mutex guards the batch queue and the sending flag; buffer_ is
 * used without it, so Add and Flush must not run concurrently.
 */
#include "sdk/analytics/EventCollector.h"

#include "engine/platform/Log.h"
#include "sdk/Http.h"

namespace sdk {

EventCollector::EventCollector(HttpUrl url, const NetworkLimits& limits)
    : url_(std::move(url)), limits_(limits), sender_([this](std::stop_token stop) { Send(stop); }) {}

EventCollector::~EventCollector() {
  Flush();
  if (const size_t unsent = AwaitDelivery(); unsent > 0)
    engine::LogWarning("analytics: " + std::to_string(unsent) + " event batch(es) given up: the collector " +
                       UrlText(url_) + " did not take them within " + std::to_string(limits_.shutdownGrace.count()) +
                       " ms of shutting down");
  // Comes after the wait, because a stopped sender returns without taking the batches still
  // queued.
  sender_.request_stop();
  // Taking the lock once orders the stop before the sender's next look at its condition.
  { std::lock_guard lock(mutex_); }
  wake_.notify_all();
  sender_.join();
}

void EventCollector::Add(std::string line) {
  buffer_.push_back(std::move(line));
  if (buffer_.size() >= kBatchSize) Flush();
}

void EventCollector::Flush() {
  if (buffer_.empty()) return;
  std::string body;
  for (const std::string& line : buffer_) body.append(line).push_back('\n');
  buffer_.clear();
  {
    std::lock_guard lock(mutex_);
    batches_.push_back(std::move(body));
  }
  wake_.notify_one();
}

size_t EventCollector::AwaitDelivery() {
  std::unique_lock lock(mutex_);
  idle_.wait_for(lock, limits_.shutdownGrace, [this] { return batches_.empty() && !sending_; });
  // The batch being posted has already left the queue: two waiting and one in flight make 3.
  return batches_.size() + (sending_ ? 1 : 0);
}

void EventCollector::Send(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this, &stop] { return stop.stop_requested() || !batches_.empty(); });
    if (stop.stop_requested()) return;  // shutting down has waited its grace already
    std::string body = std::move(batches_.front());
    batches_.pop_front();
    // Set under the same lock as the removal, so AwaitDelivery cannot find the queue empty and
    // miss this batch.
    sending_ = true;
    lock.unlock();
    const std::string error = HttpPost(url_, body, "application/x-ndjson", limits_, stop);
    // During a stop the destructor has already counted this batch in its own warning.
    if (!error.empty() && !stop.stop_requested()) engine::LogWarning("analytics: events not delivered: " + error);
    lock.lock();
    sending_ = false;
    idle_.notify_all();
  }
}

}  // namespace sdk
