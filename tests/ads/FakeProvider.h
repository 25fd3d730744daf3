#pragma once
// A provider whose readiness the test sets and whose shows it closes by hand.
#include <string>
#include <vector>

#include "ads/IAdsProvider.h"

namespace ads_test {

class FakeProvider : public IAdsProvider {
 public:
  bool interstitialReady = false;
  bool rewardedReady = false;
  std::vector<std::string> calls;  // "banner", "destroy banner", "interstitial", "rewarded", "ready?" ...
  CallbackStruct shown;            // of the last show

  bool IsInterstitialReady() const override {
    asked.push_back("interstitial ready?");
    return interstitialReady;
  }
  bool IsRewardedReady() const override {
    asked.push_back("rewarded ready?");
    return rewardedReady;
  }
  void HandlePause(bool) override {}
  void CreateAndShowBanner() override { calls.push_back("banner"); }
  void DestroyBanner() override { calls.push_back("destroy banner"); }
  void ShowInterstitial(CallbackStruct callbacks) override {
    calls.push_back("interstitial");
    shown = std::move(callbacks);
  }
  void ShowRewarded(CallbackStruct callbacks) override {
    calls.push_back("rewarded");
    shown = std::move(callbacks);
  }

  mutable std::vector<std::string> asked;  // the readiness questions, in order
};

}  // namespace ads_test
