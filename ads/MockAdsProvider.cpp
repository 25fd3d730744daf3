/*
 * Stands in for the SDK by logging each request. AdsManager checks readiness first and gets false
 * for both formats, so its own shows end before they reach the methods here.
 */
#include "ads/MockAdsProvider.h"

#include "engine/platform/Log.h"

// Pausing and resuming write the same line, as the argument is not used.
void MockAdsProvider::HandlePause(bool) { engine::LogInfo("Mock Ads Provider: On Application Pause"); }

void MockAdsProvider::CreateAndShowBanner() { engine::LogInfo("Mock Ads Provider: Create and Show Banner"); }

void MockAdsProvider::DestroyBanner() { engine::LogInfo("Mock Ads Provider: Destroy Banner"); }

void MockAdsProvider::ShowInterstitial(CallbackStruct callbacks) {
  engine::LogInfo("Mock Ads Provider: Show Interstitial");
  RunCallback(callbacks.onHidden);
}

void MockAdsProvider::ShowRewarded(CallbackStruct callbacks) {
  engine::LogInfo("Mock Ads Provider: Show Rewarded");
  RunCallback(callbacks.onCompleted);
}
