/*
 * Builds the title and status line of a full-screen ad from its format, timing and reward state.
 */
#include "app/AdScreenText.h"

#include <algorithm>
#include <cmath>

namespace zelvorn_app {

std::string FullScreenAdTitle(const sdk::FullScreenOnScreen& ad) {
  return ad.format == sdk::AdFormat::Rewarded ? "Rewarded video" : "Advertisement";
}

std::string FullScreenAdStatus(const sdk::FullScreenOnScreen& ad) {
  // Clamped at 0 so that an overrun never shows a negative time. With length 5 and elapsed 2.3,
  // the 2.7 s left read as "3".
  const std::string left = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, ad.length - ad.elapsed))));
  if (ad.format != sdk::AdFormat::Rewarded) return "Ad closes in " + left + " s";
  return ad.rewardEarned ? "Reward earned!" : "Reward in " + left + " s";
}

}  // namespace zelvorn_app
