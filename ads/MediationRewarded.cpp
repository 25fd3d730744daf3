/*
 * Drives one rewarded ad unit from SDK events, requesting a new ad after each close or failed
 * display and retrying failed loads with a back-off. The reward has its own event, which runs
 * onCompleted; closing the ad runs only onHidden. Both read the callbacks of the last Present.
 */
#include "ads/MediationRewarded.h"

#include "ads/LoadRetry.h"
#include "ads/WhileAlive.h"
#include "sdk/ads/AdMediation.h"

MediationRewarded::MediationRewarded(sdk::AdMediation& sdk, std::string adUnitId)
    : AdUnitId(std::move(adUnitId)), sdk_(sdk), cover_("rewarded") {
  sdk::RewardedAdEvents& events = sdk_.rewardedEvents;
  events.loaded.Subscribe(WhileAlive(life_, [this](const auto&...) { loadRetries = 0; }));
  events.loadFailed.Subscribe(WhileAlive(life_, [this](const auto&...) { OnLoadFailed(); }));
  events.displayed.Subscribe(WhileAlive(life_, [this](const auto&...) {
    cover_.Displayed();
    RunCallback(pendingCallbacks.onDisplayed);
  }));
  events.clicked.Subscribe([](const auto&...) {});
  events.revenuePaid.Subscribe([](const auto&...) {});  // the provider reports revenue
  events.hidden.Subscribe(WhileAlive(life_, [this](const auto&...) { OnHidden(); }));
  events.displayFailed.Subscribe(WhileAlive(life_, [this](const auto&...) { OnDisplayFailed(); }));
  // Runs from a copy, because a reward callback that presents again would otherwise replace the
  // function while it is executing.
  events.rewardReceived.Subscribe(
      WhileAlive(life_, [this](const auto&...) { RunCallback(CallbackStruct(pendingCallbacks).onCompleted); }));
  // Requested after the subscriptions, so that the result of the first load finds its handlers in
  // place.
  RequestAd();
}

void MediationRewarded::RequestAd() { sdk_.LoadRewarded(AdUnitId); }

bool MediationRewarded::IsAvailable() const { return sdk_.IsRewardedReady(AdUnitId); }

void MediationRewarded::Present(CallbackStruct callbacks) {
  pendingCallbacks = std::move(callbacks);
  if (IsAvailable()) cover_.ShowRequested();
  sdk_.ShowRewarded(AdUnitId);
}

void MediationRewarded::OnLoadFailed() {
  ScheduleLoadRetry(loadRetries, WhileAlive(life_, [this] { RequestAd(); }));
}

void MediationRewarded::OnDisplayFailed() {
  cover_.Ended();
  RequestAd();
}

void MediationRewarded::OnHidden() {
  // pendingCallbacks is not cleared on closing, so a reward event that comes after the close still
  // finds its callback unless another Present has replaced it.
  cover_.Ended();
  RequestAd();
  // A copy: a callback that presents again replaces pendingCallbacks while it runs.
  RunCallback(CallbackStruct(pendingCallbacks).onHidden);
}
