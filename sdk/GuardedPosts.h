#pragma once
// Tasks for the engine's main-thread queue on behalf of an owner that may go before the queue
// is drained (fresh stand-ins while the engine lives on): what is still queued when the owner
// goes is dropped instead of run.
#include <functional>
#include <memory>

#include "engine/platform/MainThreadQueue.h"

namespace sdk {

class GuardedPosts {
 public:
  // Queues `task`; any thread, while the owner exists.
  void Post(engine::MainThreadQueue& queue, std::function<void()> task) const {
    queue.Post([alive = std::weak_ptr<const int>(alive_), task = std::move(task)] {
      if (alive.lock()) task();
    });
  }

 private:
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace sdk
