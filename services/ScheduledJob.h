#pragma once
// One pending job of MainThreadScheduler: an action and the seconds left before it runs.
#include <functional>

class ScheduledJob {
 public:
  ScheduledJob(std::function<void()> action, float delay) : action(std::move(action)), timeLeft(delay) {}

  std::function<void()> action;  // may be empty: the job is then just removed when due
  float timeLeft;                // seconds of scaled time; due at 0 or less
};
