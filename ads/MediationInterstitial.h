#pragma once
// The interstitial unit: keeps one interstitial loaded (retrying failed loads with back-off, and
// loading anew after every close or display failure) and runs the callbacks of the last Present
// as its ad's events arrive.
#include <cstdint>
#include <string>

#include "ads/CallbackStruct.h"
#include "ads/FullScreenCover.h"
#include "engine/core/Ref.h"

namespace sdk {
class AdMediation;
}

class MediationInterstitial {
 public:
  // Subscribes to the format's events and requests the first ad. `sdk` outlives the unit.
  MediationInterstitial(sdk::AdMediation& sdk, std::string adUnitId);

  const std::string AdUnitId;  // 16 lower-case hexadecimal digits, from the deployment settings

  CallbackStruct pendingCallbacks;  // of the last Present; all empty at first
  int32_t loadRetries = 0;          // failed loads since the last successful one

  void RequestAd();
  // Whether the SDK has an ad ready for AdUnitId.
  bool IsAvailable() const;
  // Keeps `callbacks` in place of the earlier ones and asks the SDK to show; readiness is not
  // asked here (a show with no ready ad raises nothing).
  void Present(CallbackStruct callbacks);

 private:
  void OnLoadFailed();
  void OnDisplayFailed();
  void OnHidden();

  sdk::AdMediation& sdk_;
  FullScreenCover cover_;   // the game stands still under this unit's ads
  engine::LifeToken life_;  // ends with the unit: its subscriptions and retries then do nothing
};
