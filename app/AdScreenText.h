#pragma once
// The words a full-screen ad on screen shows, the same in the window and in the terminal.
#include <string>

#include "sdk/ads/AdScreen.h"

namespace zelvorn_app {

// "Rewarded video" or "Advertisement".
std::string FullScreenAdTitle(const sdk::FullScreenOnScreen& ad);
// "Ad closes in 3 s"; for a rewarded ad "Reward in 3 s", then "Reward earned!". Whole seconds, rounded up.
std::string FullScreenAdStatus(const sdk::FullScreenOnScreen& ad);

}  // namespace zelvorn_app
