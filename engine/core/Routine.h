#pragma once
// Timed routines: C++20 coroutines that run across frames, owned by a component.
//
//   engine::Routine Blink() { while (true) { Toggle(); co_await engine::Seconds(0.5f); } }
//   StartRoutine(Blink());
//
// Waits count scaled time (the global time scale applies; at scale 0 every positive wait
// holds). A routine never resumes in the frame in which it began its wait.
#include <coroutine>
#include <cstdint>
#include <exception>

namespace engine {

class Routine {
 public:
  struct promise_type {
    enum class Wait { Started, Seconds, NextFrame };
    Wait wait = Wait::Started;
    double resumeAt = 0.0;   // scaled engine time at which a Seconds wait is over
    uint64_t waitFrame = 0;  // frame in which the current wait began
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine to its new owner (the engine's routine list).
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// co_await Seconds(t): resume once `t` seconds of scaled time have passed (at the earliest in
// the next frame).
struct Seconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
