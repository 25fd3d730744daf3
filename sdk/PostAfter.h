#pragma once
// Hands `task` to the main thread once `seconds` of game time have passed: the queued task looks
// at the clock at every drain and queues itself again until then. Guarded by `posts`, so nothing
// runs once its owner has gone. Main thread.
#include <functional>

#include "sdk/GuardedPosts.h"

namespace engine {
class Engine;
}

namespace sdk {

void PostAfter(const GuardedPosts& posts, engine::Engine& engine, float seconds, std::function<void()> task);

}  // namespace sdk
