#pragma once
// A text that one thread may replace while others read it: a reader gets the old or the new
// text, whole.
#include <mutex>
#include <string>

class SharedText {
 public:
  explicit SharedText(std::string text) : text_(std::move(text)) {}

  std::string Get() const {
    std::lock_guard lock(mutex_);
    return text_;
  }
  void Set(std::string text) {
    std::lock_guard lock(mutex_);
    text_ = std::move(text);
  }

 private:
  mutable std::mutex mutex_;
  std::string text_;
};
