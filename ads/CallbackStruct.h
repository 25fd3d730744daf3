#pragma once
// The three callbacks of one ad show, held by value: every holder keeps its own copy. An empty
// one is skipped wherever the callbacks are run.
#include <functional>

struct CallbackStruct {
  std::function<void()> onDisplayed;  // the ad has appeared on screen
  std::function<void()> onHidden;     // the ad has been closed
  std::function<void()> onCompleted;  // interstitial: right after onHidden; rewarded: the reward is granted
};

// Runs `callback` when it is set.
inline void RunCallback(const std::function<void()>& callback) {
  if (callback) callback();
}
