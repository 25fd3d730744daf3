#include "sdk/analytics/EventCollector.h"

#include "engine/platform/Log.h"
#include "sdk/Http.h"

namespace sdk {

EventCollector::EventCollector(HttpUrl url)
    : url_(std::move(url)), sender_([this](std::stop_token stop) { Send(stop); }) {}

EventCollector::~EventCollector() {
  Flush();
  sender_.request_stop();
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

void EventCollector::Send(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, stop, [this] { return !batches_.empty(); });
    if (batches_.empty()) return;  // stopped with nothing left to send
    std::string body = std::move(batches_.front());
    batches_.pop_front();
    lock.unlock();
    if (std::string error = HttpPost(url_, body, "application/x-ndjson"); !error.empty())
      engine::LogWarning("analytics: events not delivered: " + error);
    lock.lock();
  }
}

}  // namespace sdk
