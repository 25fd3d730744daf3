#pragma once
// What the browser build's standard library (libc++ 13) lacks of C++20 and the game uses:
// std::bit_cast, the floating-point std::to_chars and std::from_chars, and std::jthread with its
// stop tokens. The build includes this file first in every source file; elsewhere it is empty.
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <atomic>
#include <charconv>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/platform/compat/FloatChars.h"

#ifdef __EMSCRIPTEN_PTHREADS__
#error "this std::jthread runs its work when joined: a build with threads needs one over std::thread"
#endif

namespace std {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>) constexpr To
    bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
  return engine::compat::FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
  return engine::compat::FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  return engine::compat::FloatToChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return engine::compat::FloatToChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return engine::compat::FloatFromChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return engine::compat::FloatFromChars(first, last, value, format);
}

class stop_source;

class stop_token {
 public:
  stop_token() noexcept = default;
  bool stop_requested() const noexcept { return state_ && state_->load(); }
  bool stop_possible() const noexcept { return state_ != nullptr; }

 private:
  friend class stop_source;
  explicit stop_token(shared_ptr<atomic<bool>> state) : state_(std::move(state)) {}
  shared_ptr<atomic<bool>> state_;
};

class stop_source {
 public:
  stop_token get_token() const noexcept { return stop_token(state_); }
  bool stop_requested() const noexcept { return state_->load(); }
  bool request_stop() noexcept { return !state_->exchange(true); }

 private:
  shared_ptr<atomic<bool>> state_ = make_shared<atomic<bool>>(false);
};

// A page without cross-origin isolation has one thread, so a jthread's work runs on it when the
// thread is joined (a destroyed one asks it to stop first, as a real one would): work that waits
// for the main thread to open a gate before it goes on still sees the gate opened.
class jthread {
 public:
  jthread() noexcept = default;
  template <class F>
  requires(!is_same_v<remove_cvref_t<F>, jthread>) explicit jthread(F&& work)
      : work_(make_unique<Held<decay_t<F>>>(std::forward<F>(work))) {}
  jthread(jthread&&) noexcept = default;
  jthread& operator=(jthread&& other) noexcept {
    Finish();
    work_ = std::move(other.work_);
    stop_ = std::move(other.stop_);
    return *this;
  }
  ~jthread() { Finish(); }

  bool joinable() const noexcept { return work_ != nullptr; }
  void join() {
    const unique_ptr<Work> work = std::move(work_);
    work->Run(stop_.get_token());
  }
  void detach() { join(); }
  bool request_stop() noexcept { return stop_.request_stop(); }
  stop_source get_stop_source() const noexcept { return stop_; }
  stop_token get_stop_token() const noexcept { return stop_.get_token(); }

 private:
  struct Work {
    virtual ~Work() = default;
    virtual void Run(stop_token stop) = 0;
  };
  template <class F>
  struct Held final : Work {
    explicit Held(F&& f) : work(std::move(f)) {}
    void Run(stop_token stop) override {
      if constexpr (is_invocable_v<F&, stop_token>)
        work(std::move(stop));
      else
        work();
    }
    F work;
  };

  void Finish() {
    if (!joinable()) return;
    request_stop();
    join();
  }

  unique_ptr<Work> work_;
  stop_source stop_;
};

}  // namespace std
#endif
