#pragma once
// The provider the game runs with: starts the ad mediation SDK, owns one unit per format and
// reports the revenue of every interstitial and rewarded impression to analytics. Starting until
// the SDK reports that it is initialised: meanwhile nothing is ready and shows do nothing.
#include <memory>

#include "ads/IAdsProvider.h"
#include "ads/MediationBanner.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewarded.h"
#include "engine/core/Ref.h"
#include "sdk/DeploymentSettings.h"

namespace sdk {
class AdMediation;
struct AdInfo;
}  // namespace sdk

class MediationAdsProvider : public IAdsProvider {
 public:
  // Subscribes to the SDK's initialised event and asks it to initialise. `sdk` outlives the
  // provider; `adUnits` names the three ad units.
  MediationAdsProvider(sdk::AdMediation& sdk, const sdk::AdsSettings& adUnits);

  std::unique_ptr<MediationBanner> bannerUnit;              // unset until CreateAndShowBanner
  std::unique_ptr<MediationInterstitial> interstitialUnit;  // unset until the SDK is initialised
  std::unique_ptr<MediationRewarded> rewardedUnit;          // unset until the SDK is initialised

  bool IsInterstitialReady() const override;
  bool IsRewardedReady() const override;
  // Does nothing: the SDK's clocks only run while frames do, so a paused app holds its ads still.
  void HandlePause(bool paused) override;
  // A new banner each time; an earlier one is dropped without being removed.
  void CreateAndShowBanner() override;
  // Removes the banner; a later call asks the SDK again.
  void DestroyBanner() override;
  void ShowInterstitial(CallbackStruct callbacks) override;
  void ShowRewarded(CallbackStruct callbacks) override;

 private:
  void OnInitialised();
  void SubscribeRevenueEvents();
  void CreateUnits();
  static void ReportRevenue(const std::string& adUnit, const sdk::AdInfo& adInfo);
  // A testing aid that nothing calls.
  void OpenMediationDebugger();

  sdk::AdMediation& sdk_;
  sdk::AdsSettings adUnits_;
  engine::LifeToken life_;  // ends with the provider: its subscriptions then do nothing
};
