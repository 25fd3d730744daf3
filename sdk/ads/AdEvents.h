#pragma once
// The events of each ad format. Every event names the ad unit it concerns first.
#include <string>

#include "sdk/ads/AdEvent.h"
#include "sdk/ads/AdRecords.h"

namespace sdk {

using AdInfoEvent = AdEvent<std::string, AdInfo>;
using AdErrorEvent = AdEvent<std::string, AdError>;

struct FullScreenAdEvents {
  AdInfoEvent loaded;
  AdErrorEvent loadFailed;
  AdInfoEvent displayed;
  AdInfoEvent clicked;
  AdInfoEvent revenuePaid;
  AdInfoEvent hidden;
  AdEvent<std::string, AdError, AdInfo> displayFailed;
};

struct RewardedAdEvents : FullScreenAdEvents {
  AdEvent<std::string, AdReward, AdInfo> rewardReceived;
};

struct BannerAdEvents {
  AdInfoEvent loaded;
  AdErrorEvent loadFailed;
  AdInfoEvent clicked;
  AdInfoEvent revenuePaid;
  AdInfoEvent expanded;
  AdInfoEvent collapsed;
};

}  // namespace sdk
