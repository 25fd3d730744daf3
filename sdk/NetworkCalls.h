#pragma once
// Blocking network work on threads of its own, its outcome handed to the main thread through
// the engine's main-thread queue as the delivery says (see NetworkDelivery).
#include <functional>
#include <future>
#include <stop_token>
#include <thread>
#include <vector>

#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RunAside.h"
#include "sdk/GuardedPosts.h"
#include "sdk/NetworkOptions.h"

namespace sdk {

class NetworkCalls {
 public:
  explicit NetworkCalls(NetworkDelivery delivery) : delivery_(delivery) {}
  // Asks every call still under way to stop and joins it (a call ends within its next poll);
  // outcomes still queued are dropped.
  ~NetworkCalls() = default;
  NetworkCalls(const NetworkCalls&) = delete;
  NetworkCalls& operator=(const NetworkCalls&) = delete;

  // Runs `work` on a new thread (it must end soon after its stop token is requested) and
  // `deliver` with its outcome on the main thread, at `queue`'s drain. Main thread.
  template <class Outcome>
  void Start(engine::MainThreadQueue& queue, std::function<Outcome(std::stop_token)> work,
             std::function<void(Outcome)> deliver) {
    if (delivery_ == NetworkDelivery::WhenReady) {
      calls_.emplace_back([this, &queue, work = std::move(work), deliver = std::move(deliver)](std::stop_token stop) {
        Outcome outcome = work(stop);
        if (stop.stop_requested()) return;
        posts_.Post(queue, [deliver, outcome = std::move(outcome)] { deliver(outcome); });
      });
      RunNowWithoutThreads();
      return;
    }
    std::promise<Outcome> promise;
    std::shared_future<Outcome> outcome = promise.get_future().share();
    calls_.emplace_back([promise = std::move(promise), work = std::move(work)](std::stop_token stop) mutable {
      promise.set_value(work(stop));
    });
    RunNowWithoutThreads();
    posts_.Post(queue, [deliver = std::move(deliver), outcome] { deliver(outcome.get()); });
  }

 private:
  // Without threads a call's work would wait for its join at the owner's end, and a blocking
  // delivery for it forever: the exchange runs here instead, as bounded by its limits as ever.
  void RunNowWithoutThreads() {
    if constexpr (!engine::kHasThreads) calls_.back().join();
  }

  NetworkDelivery delivery_;
  GuardedPosts posts_;
  std::vector<std::jthread> calls_;  // one per call made, joined when the owner goes
};

}  // namespace sdk
