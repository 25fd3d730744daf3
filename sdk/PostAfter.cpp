/*
 * Delays a main-thread task by having it requeue itself at each drain until the service clock
 * reaches a fixed time.
 */
#include "sdk/PostAfter.h"

#include "engine/core/Engine.h"

namespace sdk {

namespace {

void PostAt(const GuardedPosts& posts, engine::Engine& engine, double time, std::function<void()> task) {
  // `posts` can be held by reference because its guard drops the queued task once `posts` is gone.
  posts.Post(engine.MainThread(), [&posts, &engine, time, task = std::move(task)]() mutable {
    if (engine.GetTime().ServiceNow() >= time) {
      task();
      return;
    }
    PostAt(posts, engine, time, std::move(task));
  });
}

}  // namespace

void PostAfter(const GuardedPosts& posts, engine::Engine& engine, float seconds, std::function<void()> task) {
  if (seconds <= 0.0f) {
    posts.Post(engine.MainThread(), std::move(task));
    return;
  }
  PostAt(posts, engine, engine.GetTime().ServiceNow() + seconds, std::move(task));
}

}  // namespace sdk
