#pragma once
// Work that would only hold up the frame (a file write, a look through a folder) runs on a thread
// of its own; where the platform has none (a browser page that is not cross-origin isolated) it
// runs at once, so that its outcome is there as soon as it would be with a thread.
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// False in a build without threads, where a thread's work runs when the thread is joined.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// The future of `work()`, run on a new thread or, without threads, before this returns.
template <class F>
std::future<std::invoke_result_t<F>> RunAside(F work) {
  if constexpr (kHasThreads) {
    return std::async(std::launch::async, std::move(work));
  } else {
    std::packaged_task<std::invoke_result_t<F>()> task(std::move(work));
    std::future<std::invoke_result_t<F>> outcome = task.get_future();
    task();
    return outcome;
  }
}

}  // namespace engine
