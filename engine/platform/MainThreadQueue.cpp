/*
 * Collects tasks under a lock and runs them in batches on the thread that calls Drain.
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(task));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Takes the whole queue in one step, leaving it empty for new posts.
    batch.swap(pending_);
  }
  for (std::function<void()>& task : batch) {
    task();
  }
  return batch.size();
}

}  // namespace engine
