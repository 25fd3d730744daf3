/*
 * Schedules the banner and a repeating interstitial, and serves ad requests from the rest of the
 * game through static calls. The interstitial cycle is a loop of callbacks: PlanNextInterstitial
 * waits, AttemptCycleInterstitial shows, and the completion of that show plans the next wait. The
 * static shows look up the shared instance and pass on to PresentInterstitial or PresentRewarded,
 * which reduce the provider's callbacks to one completion. Timed steps go through ScheduleOwn, so
 * setting stopped_ ends them without cancelling a job.
 */
#include "ads/AdsManager.h"

#include "ads/MediationAdsProvider.h"
#include "ads/MockAdsProvider.h"
#include "ads/UIPopupAdsWarning.h"
#include "engine/core/ComponentTrace.h"
#include "engine/core/Trace.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/GameController.h"
#include "sdk/stand_ins/StandIns.h"
#include "services/MainThreadScheduler.h"
#include "services/RemoteConfigStore.h"

namespace {

constexpr float kRemoteValuesLook = 0.33f;  // seconds between looks for the remote values

float StartBanner() { return RemoteConfigStore::GetValue<float>("start_banner", 10.0f); }
float SecondsToFirstInterstitial() { return RemoteConfigStore::GetValue<float>("sec_first_inter", 20.0f); }
float SecondsToNextInterstitial() { return RemoteConfigStore::GetValue<float>("sec_next_inter", 60.0f); }
float InterstitialInsteadOfReward() { return RemoteConfigStore::GetValue<float>("inter_reward", 0.5f); }
bool InterstitialAtLevelEnd() { return RemoteConfigStore::GetValue<bool>("inter_at_level_end", false); }

// A level scene whose level has neither been won nor lost: its end panels are still down.
bool LevelInPlay() {
  // Without a controller the answer is false, so an ad does not wait. An empty panel reference
  // counts as not shown: with both empty, the level counts as in play.
  const Zelvorn::GameController* level = Zelvorn::GameController::Instance();
  if (!level) return false;
  auto shown = [](const engine::Ref<engine::SceneObject>& panel) { return panel && panel->ActiveInHierarchy(); };
  return !shown(level->levelWinPanel) && !shown(level->levelOverPanel);
}

void Complete(const AdsManager::Completion& onCompleted, bool shown) {
  if (onCompleted) onCompleted(shown);
}

}  // namespace

void AdsManager::Describe(engine::TypeRegistration<AdsManager> type) {
  type.Field("_adsWarning", &AdsManager::_adsWarning);
}

void AdsManager::Initialize() {
  engine::SharedInstance<AdsManager>::Set(*this, engine::SharedScope::Launch);
  if (sdk::StandIns::HasCurrent()) {
    sdk::StandIns& standIns = sdk::StandIns::Current();
    provider = std::make_unique<MediationAdsProvider>(standIns.GetAdMediation(), standIns.Settings().ads);
  } else {
    // Outside a game session (a bare engine in a tool or a test) no SDK runs: ads are only logged.
    engine::LogWarning("AdsManager: no ad mediation SDK in this run; ads are mocked");
    provider = std::make_unique<MockAdsProvider>();
  }
  // Comes last because the scheduled steps use provider without a null check.
  LaunchAdCycles();
}

void AdsManager::ScheduleOwn(std::function<void(AdsManager&)> step, float delay) {
  MainThreadScheduler::Schedule(
      [self = engine::Ref<AdsManager>(this), step = std::move(step)] {
        // Both checks are made when the job falls due, so a job queued before StopAds does nothing
        // after it.
        if (AdsManager* manager = self.Get(); manager && !manager->stopped_) step(*manager);
      },
      delay);
}

// Queues itself until the values are ready, so both delays count from that look and not from
// launch. With the defaults and the values found 0.66 s after launch, the banner is due at about
// 10.66 s and the first attempt at about 20.66 s.
void AdsManager::LaunchAdCycles() {
  if (!RemoteConfigStore::ValuesReady()) {
    ScheduleOwn([](AdsManager& manager) { manager.LaunchAdCycles(); }, kRemoteValuesLook);
    return;
  }
  // Read once: a trace that read them again would log a bad value's error a second time.
  const float startBanner = StartBanner();
  const float firstInterstitial = SecondsToFirstInterstitial();
  engine::TraceComponentEvent(*this, "ads_cycles_start", [&] {
    return nlohmann::ordered_json{{"start_banner", engine::TraceNumber(startBanner)},
                                  {"sec_first_inter", engine::TraceNumber(firstInterstitial)}};
  });
  ScheduleBanner(startBanner);
  ScheduleFirstInterstitial(firstInterstitial);
}

void AdsManager::ScheduleBanner(float delay) {
  ScheduleOwn(
      [](AdsManager& manager) {
        engine::TraceComponentEvent(manager, "ads_banner");
        manager.provider->CreateAndShowBanner();
      },
      delay);
}

void AdsManager::ScheduleFirstInterstitial(float delay) {
  // Passes false because the delay has already been served here; true would add the wait between
  // ads on top, 20 + 60 = 80 s with the defaults.
  ScheduleOwn([](AdsManager& manager) { manager.PlanNextInterstitial(false); }, delay);
}

void AdsManager::PlanNextInterstitial(bool wait) {
  if (!wait) {
    AttemptCycleInterstitial();
    return;
  }
  ScheduleOwn([](AdsManager& manager) { manager.AttemptCycleInterstitial(); }, SecondsToNextInterstitial());
}

void AdsManager::AttemptCycleInterstitial() {
  if (InterstitialAtLevelEnd() && LevelInPlay()) {
    engine::TraceComponentEvent(*this, "ads_wait_level_end");
    WaitForLevelEnd();
    return;
  }
  engine::TraceComponentEvent(*this, "ads_attempt", [&] {
    const MainThreadScheduler* scheduler = MainThreadScheduler::Instance().Get();
    return nlohmann::ordered_json{{"ready", provider->IsInterstitialReady()},
                                  {"jobs", scheduler ? scheduler->PendingJobCount() : 0}};
  });
  // The completion ignores its flag: a closed ad and a missing one both lead to the next wait.
  // With no ad ready it runs inside this call, but does not recurse into another attempt, since
  // PlanNextInterstitial(true) only queues a job.
  ShowInterstitial(
      [self = engine::Ref<AdsManager>(this)](bool) {
        if (self && !self->stopped_) self->PlanNextInterstitial(true);
      },
      true);
}

void AdsManager::WaitForLevelEnd() {
  // Looked at every pass: the ad comes with the end panel, before a tap on it can start the next level.
  ScheduleOwn(
      [](AdsManager& manager) {
        if (LevelInPlay())
          manager.WaitForLevelEnd();
        else
          manager.AttemptCycleInterstitial();
      },
      0.0f);
}

void AdsManager::ShowInterstitial(Completion onCompleted, bool showWarning) {
  if (AdsManager* manager = Instance()) {
    manager->PresentInterstitial(std::move(onCompleted), showWarning);
    return;
  }
  Complete(onCompleted, false);
}

void AdsManager::PresentInterstitial(Completion onCompleted, bool showWarning) {
  // Asked before the show because a provider reports nothing when a show cannot start, and the
  // completion would then never run.
  if (!provider || !provider->IsInterstitialReady()) {
    Complete(onCompleted, false);
    return;
  }
  CallbackStruct callbacks;
  // onCompleted stays empty: for an interstitial it runs right after onHidden, so setting both
  // would complete twice.
  callbacks.onHidden = [onCompleted] { Complete(onCompleted, true); };
  if (UIPopupAdsWarning* popup = _adsWarning.Get(); showWarning && popup) {
    // Readiness is not asked again when the countdown ends.
    popup->Open([self = engine::Ref<AdsManager>(this), callbacks] {
      if (self && self->provider) self->provider->ShowInterstitial(callbacks);
    });
    return;
  }
  provider->ShowInterstitial(std::move(callbacks));
}

void AdsManager::ShowRewarded(Completion onCompleted) {
  if (AdsManager* manager = Instance()) {
    manager->PresentRewarded(std::move(onCompleted));
    return;
  }
  Complete(onCompleted, false);
}

void AdsManager::PresentRewarded(Completion onCompleted) {
  if (!provider || !provider->IsRewardedReady()) {
    Complete(onCompleted, false);
    return;
  }
  CallbackStruct callbacks;
  // The reward completes this show, not the closing, so onHidden stays empty.
  callbacks.onCompleted = [onCompleted] { Complete(onCompleted, true); };
  provider->ShowRewarded(std::move(callbacks));
}

void AdsManager::ShowRewardedOrInterstitial(std::function<void()> callback) {
  const float chance = InterstitialInsteadOfReward();
  bool preferInterstitial = false;
  // No draw is made at chance 0, where a draw of exactly 0 would still pass the <= test. At 0.5 a
  // draw of 0.4 prefers the interstitial and 0.6 does not.
  if (chance > 0.0f) preferInterstitial = engine::SharedRandom().Value01() <= chance;
  AdsManager* manager = Instance();
  const bool interstitialReady = manager && manager->provider && manager->provider->IsInterstitialReady();
  const bool rewardedReady = manager && manager->provider && manager->provider->IsRewardedReady();
  const Completion onCompleted = [callback](bool shown) {
    if (shown && callback) callback();
  };
  // A preferred interstitial that is not ready gives way to a ready rewarded ad. With neither
  // ready this branch is taken too, and ShowInterstitial answers false, so the callback does not
  // run.
  if ((preferInterstitial && interstitialReady) || !rewardedReady) {
    ShowInterstitial(onCompleted, false);
    return;
  }
  ShowRewarded(onCompleted);
}

bool AdsManager::IsVideoAdReady() {
  const AdsManager* manager = Instance();
  if (!manager || !manager->provider) return false;
  return manager->provider->IsRewardedReady() || manager->provider->IsInterstitialReady();
}

void AdsManager::StopAds() {
  AdsManager* manager = Instance();
  if (!manager) return;
  // Removing the banner alone would not be enough: a banner job still waiting would create one
  // later.
  manager->stopped_ = true;
  if (manager->provider) manager->provider->DestroyBanner();
}
