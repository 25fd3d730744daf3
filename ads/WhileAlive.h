#pragma once
// Wraps a handler so that it does nothing once the owner of `life` is gone: for SDK subscriptions
// and scheduler jobs, which nothing cancels and which may outlive the object that made them.
#include <utility>

#include "engine/core/Ref.h"

template <class F>
auto WhileAlive(const engine::LifeToken& life, F handler) {
  return [watch = life.Watch(), handler = std::move(handler)](const auto&... args) {
    if (!watch.expired()) handler(args...);
  };
}
