#pragma once
// What the ad mediation stand-in has on screen, for the window to draw and tests to read.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sdk/ads/AdRecords.h"

namespace sdk {

struct BannerOnScreen {
  std::string adUnitId;
  BannerPosition position = BannerPosition::BottomCenter;
  engine::Color background{0.0f, 0.0f, 0.0f, 1.0f};  // behind the ad
  std::string networkName;                           // empty while no ad has loaded
};

struct FullScreenOnScreen {
  AdFormat format = AdFormat::Interstitial;
  std::string adUnitId;
  std::string networkName;
  float elapsed = 0.0f;  // seconds on screen so far
  float length = 0.0f;   // seconds the ad runs
  bool rewardEarned = false;
};

struct AdScreen {
  std::vector<BannerOnScreen> banners;           // the shown banners, by ad unit identifier
  std::optional<FullScreenOnScreen> fullScreen;  // at most one full-screen ad at a time
};

}  // namespace sdk
