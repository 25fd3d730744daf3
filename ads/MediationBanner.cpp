#include "ads/MediationBanner.h"

#include "sdk/ads/AdMediation.h"

MediationBanner::MediationBanner(sdk::AdMediation& sdk, std::string adUnitId)
    : AdUnitId(std::move(adUnitId)), sdk_(sdk) {
  sdk_.CreateBanner(AdUnitId, sdk::BannerPosition::BottomCenter);
  sdk_.SetBannerBackgroundColor(AdUnitId, engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  // The handlers touch nothing of this object, so they are safe to keep after it is dropped.
  const auto ignore = [](const std::string&, const auto&) {};
  sdk::BannerAdEvents& events = sdk_.bannerEvents;
  events.loaded.Subscribe(ignore);
  events.loadFailed.Subscribe(ignore);
  events.clicked.Subscribe(ignore);
  events.revenuePaid.Subscribe(ignore);
  events.expanded.Subscribe(ignore);
  events.collapsed.Subscribe(ignore);
  sdk_.ShowBanner(AdUnitId);
}

void MediationBanner::Remove() { sdk_.DestroyBanner(AdUnitId); }
