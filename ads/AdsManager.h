#pragma once
// Decides when ads are shown. A service wrapper on the service object: started once per launch,
// it creates the ad provider and, once the remote values are in, shows the banner once after
// "start_banner" seconds and runs the interstitial cycle: the first attempt after
// "sec_first_inter" seconds, then one "sec_next_inter" seconds after each attempt has ended
// (its ad closed, or no ad ready), each ad announced by the warning popup. With the remote value
// "inter_at_level_end" true (default false) an attempt that falls due while a level is in play
// waits for that level's win or loss panel and comes there. Its static operations
// serve the rest of the game. Every delay counts in the scheduler's frame time; main thread only.
#include <functional>
#include <memory>

#include "ads/CallbackStruct.h"
#include "ads/IAdsProvider.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstances.h"
#include "services/IInitializable.h"

namespace engine {
template <class T>
class TypeRegistration;
}

class UIPopupAdsWarning;

class AdsManager : public engine::Component, public IInitializable {
 public:
  using CallbackStruct = ::CallbackStruct;
  // Runs with true when the ad ran to its end (interstitial: closed; rewarded: reward granted),
  // with false when nothing was shown; not at all for an ad closed before its reward, one that
  // failed to display or one no longer ready when shown. May be empty.
  using Completion = std::function<void(bool shown)>;

  engine::Ref<UIPopupAdsWarning> _adsWarning;  // scene-set; may be missing: cycle ads then come unannounced
  std::unique_ptr<IAdsProvider> provider;      // a MediationAdsProvider from Initialize on (a MockAdsProvider
                                               // where no stand-ins run)

  // Becomes the shared instance, creates the provider (which starts the SDK) and starts looking,
  // every 0.33 s, for the remote values.
  void Initialize() override;

  // With the popup's countdown first when `showWarning` is true and the popup exists.
  static void ShowInterstitial(Completion onCompleted, bool showWarning);
  // Never announced by the popup.
  static void ShowRewarded(Completion onCompleted);
  // The rewarded ad, or with the chance "inter_reward" (default 0.5) an interstitial in its place
  // when both are ready, or an interstitial when no rewarded ad is ready; `callback` runs only
  // when the ad shown ran to its end.
  static void ShowRewardedOrInterstitial(std::function<void()> callback);
  // A rewarded ad or an interstitial is ready.
  static bool IsVideoAdReady();
  // Removes the banner and ends the banner timer and the interstitial cycle (an ad already
  // announced by the popup still comes); the static shows keep working.
  static void StopAds();

  // The started manager; nullptr before Initialize and once it is destroyed.
  static AdsManager* Instance() { return engine::SharedInstance<AdsManager>::Get(); }

  static void Describe(engine::TypeRegistration<AdsManager> type);

 private:
  void LaunchAdCycles();
  void ScheduleBanner(float delay);             // seconds
  void ScheduleFirstInterstitial(float delay);  // seconds
  void PlanNextInterstitial(bool wait);
  void AttemptCycleInterstitial();
  // Attempts the cycle interstitial at the first scheduler pass that finds no level in play.
  void WaitForLevelEnd();
  void PresentInterstitial(Completion onCompleted, bool showWarning);
  void PresentRewarded(Completion onCompleted);
  // Runs `step` on this manager after `delay` seconds, unless it is gone or stopped by then.
  void ScheduleOwn(std::function<void(AdsManager&)> step, float delay);
  bool stopped_ = false;  // StopAds ran: the banner timer and the cycle do nothing more
};
