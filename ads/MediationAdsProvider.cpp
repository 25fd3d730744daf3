/*
 * Passes the manager's requests on to one object per ad format and sends impression revenue to
 * analytics. The constructor only starts the SDK; the interstitial and rewarded units are made
 * when its initialised event arrives, and until then the readiness checks return false. The banner
 * is made separately, on request.
 */
#include "ads/MediationAdsProvider.h"

#include <algorithm>
#include <cctype>

#include "ads/WhileAlive.h"
#include "sdk/ads/AdMediation.h"
#include "services/AnalyticsReporter.h"

MediationAdsProvider::MediationAdsProvider(sdk::AdMediation& sdk, const sdk::AdsSettings& adUnits)
    : sdk_(sdk), adUnits_(adUnits) {
  // Subscribed before Initialize is called, so that an event raised during that call is not
  // missed.
  sdk_.initialised.Subscribe(WhileAlive(life_, [this](const sdk::SdkConfiguration&) { OnInitialised(); }));
  sdk_.Initialize();
}

void MediationAdsProvider::OnInitialised() {
  // A second initialised event must not subscribe the revenue report twice (every impression
  // would count double) nor drop the units and their pending callbacks.
  if (interstitialUnit) return;
  SubscribeRevenueEvents();
  CreateUnits();
}

void MediationAdsProvider::SubscribeRevenueEvents() {
  // ReportRevenue is static and uses no provider state, so these subscriptions need no WhileAlive
  // guard.
  sdk_.interstitialEvents.revenuePaid.Subscribe(ReportRevenue);
  sdk_.rewardedEvents.revenuePaid.Subscribe(ReportRevenue);
}

void MediationAdsProvider::CreateUnits() {
  interstitialUnit = std::make_unique<MediationInterstitial>(sdk_, adUnits_.interstitialUnitId);
  rewardedUnit = std::make_unique<MediationRewarded>(sdk_, adUnits_.rewardedUnitId);
}

// Turns the revenue of one impression into a rate per thousand: 0.002 is logged as 2.0. The format
// name is lower-cased first, through unsigned char because std::tolower is undefined for negative
// values.
void MediationAdsProvider::ReportRevenue(const std::string&, const sdk::AdInfo& adInfo) {
  std::string type = adInfo.format;
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
  AnalyticsReporter::LogEcpm(type, adInfo.revenue * 1000.0, adInfo.networkName);
}

bool MediationAdsProvider::IsInterstitialReady() const { return interstitialUnit && interstitialUnit->IsAvailable(); }

bool MediationAdsProvider::IsRewardedReady() const { return rewardedUnit && rewardedUnit->IsAvailable(); }

void MediationAdsProvider::HandlePause(bool) {}

void MediationAdsProvider::CreateAndShowBanner() {
  bannerUnit = std::make_unique<MediationBanner>(sdk_, adUnits_.bannerUnitId);
}

void MediationAdsProvider::DestroyBanner() {
  if (bannerUnit) bannerUnit->Remove();
}

void MediationAdsProvider::ShowInterstitial(CallbackStruct callbacks) {
  if (interstitialUnit) interstitialUnit->Present(std::move(callbacks));
}

void MediationAdsProvider::ShowRewarded(CallbackStruct callbacks) {
  if (rewardedUnit) rewardedUnit->Present(std::move(callbacks));
}

void MediationAdsProvider::OpenMediationDebugger() { sdk_.ShowMediationDebugger(); }
