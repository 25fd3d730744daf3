#pragma once
// The records the ad mediation stand-in hands to its event handlers. They are copied into every
// queued event, so a handler may keep what it reads.
#include <string>

#include "engine/core/Math.h"

namespace sdk {

enum class AdFormat { Banner, Interstitial, Rewarded };

// "BANNER", "INTER" or "REWARDED": the format label an ad information record carries.
std::string AdFormatLabel(AdFormat format);
// "banner", "interstitial" or "rewarded": the word the trace uses.
std::string AdFormatWord(AdFormat format);

// One ad, as loaded or shown.
struct AdInfo {
  std::string adUnitId;     // 16 lower-case hexadecimal digits
  std::string format;       // AdFormatLabel
  std::string networkName;  // the network that filled it
  double revenue = 0.0;     // dollars this impression earns; 0 before it is shown
};

struct AdError {
  int code = 0;
  std::string message;
};

// Error codes of the stand-in.
inline constexpr int kNoFill = 204;
inline constexpr int kNetworkError = -1009;
inline constexpr int kDisplayFailed = -23;

struct AdReward {
  std::string label = "coins";
  int amount = 1;
};

// What the initialised event carries: only that the SDK is up.
struct SdkConfiguration {
  bool initialised = true;
};

enum class BannerPosition { TopCenter, BottomCenter };

}  // namespace sdk
