#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread (SDK callbacks) to the main thread, which runs it at a fixed
// point of its frame.
class MainThreadQueue {
 public:
  // Queues a task; callable from any thread. The task must not throw.
  void Post(std::function<void()> task);

  // Runs, on the calling thread and outside the lock, every task posted before this call
  // began, in posting order; returns how many ran. Tasks posted meanwhile (also by the
  // running tasks) wait for the next Drain.
  std::size_t Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
