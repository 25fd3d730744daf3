#pragma once
// A provider without any SDK, for running the game where no ads may be shown: it writes an
// information line for every call, never has an ad ready, and runs a show's closing callback
// inside the call.
#include "ads/IAdsProvider.h"

class MockAdsProvider : public IAdsProvider {
 public:
  bool IsInterstitialReady() const override { return false; }
  bool IsRewardedReady() const override { return false; }
  void HandlePause(bool paused) override;
  void CreateAndShowBanner() override;
  void DestroyBanner() override;
  // Runs onHidden before it returns.
  void ShowInterstitial(CallbackStruct callbacks) override;
  // Runs onCompleted before it returns.
  void ShowRewarded(CallbackStruct callbacks) override;
};
