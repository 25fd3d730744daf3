#pragma once
// The one way to the ad formats: the ads manager owns one provider and is its only caller, on the
// main thread. Nothing is reported when a show cannot start.
#include "ads/CallbackStruct.h"

class IAdsProvider {
 public:
  virtual ~IAdsProvider() = default;

  // True when an ad of the format is loaded and can be shown at once.
  virtual bool IsInterstitialReady() const = 0;
  virtual bool IsRewardedReady() const = 0;
  // The app was paused (true) or resumed (false).
  virtual void HandlePause(bool paused) = 0;
  virtual void CreateAndShowBanner() = 0;
  virtual void DestroyBanner() = 0;
  // Shows an ad of the format and runs `callbacks` as its events arrive.
  virtual void ShowInterstitial(CallbackStruct callbacks) = 0;
  virtual void ShowRewarded(CallbackStruct callbacks) = 0;
};
