/*
 * Drives one interstitial ad unit from SDK events: a finished or failed display requests the next
 * ad, and a failed load requests it again after a back-off. Present stores the callbacks that the
 * later events run, so one set is held at a time.
 */
#include "ads/MediationInterstitial.h"

#include "ads/LoadRetry.h"
#include "ads/WhileAlive.h"
#include "sdk/ads/AdMediation.h"

MediationInterstitial::MediationInterstitial(sdk::AdMediation& sdk, std::string adUnitId)
    : AdUnitId(std::move(adUnitId)), sdk_(sdk), cover_("interstitial") {
  sdk::FullScreenAdEvents& events = sdk_.interstitialEvents;
  events.loaded.Subscribe(WhileAlive(life_, [this](const auto&...) { loadRetries = 0; }));
  events.loadFailed.Subscribe(WhileAlive(life_, [this](const auto&...) { OnLoadFailed(); }));
  events.displayed.Subscribe(WhileAlive(life_, [this](const auto&...) {
    cover_.Displayed();
    RunCallback(pendingCallbacks.onDisplayed);
  }));
  events.clicked.Subscribe([](const auto&...) {});
  events.hidden.Subscribe(WhileAlive(life_, [this](const auto&...) { OnHidden(); }));
  events.displayFailed.Subscribe(WhileAlive(life_, [this](const auto&...) { OnDisplayFailed(); }));
  RequestAd();
}

void MediationInterstitial::RequestAd() { sdk_.LoadInterstitial(AdUnitId); }

bool MediationInterstitial::IsAvailable() const { return sdk_.IsInterstitialReady(AdUnitId); }

void MediationInterstitial::Present(CallbackStruct callbacks) {
  pendingCallbacks = std::move(callbacks);
  // Taken only with an ad ready, so that a show which raises nothing does not hold the game.
  if (IsAvailable()) cover_.ShowRequested();
  sdk_.ShowInterstitial(AdUnitId);
}

void MediationInterstitial::OnLoadFailed() {
  // The count is raised through the reference: a third failure in a row waits 8 s, and a
  // successful load puts the next failure back to 2 s.
  ScheduleLoadRetry(loadRetries, WhileAlive(life_, [this] { RequestAd(); }));
}

void MediationInterstitial::OnDisplayFailed() {
  cover_.Ended();
  RequestAd();
}

void MediationInterstitial::OnHidden() {
  // Ends before the callbacks run; afterwards it would drop the cover of an ad that a callback had
  // just presented.
  cover_.Ended();
  RequestAd();
  // A copy: a callback that presents again replaces pendingCallbacks while it runs.
  const CallbackStruct callbacks = pendingCallbacks;
  RunCallback(callbacks.onHidden);
  RunCallback(callbacks.onCompleted);
}
