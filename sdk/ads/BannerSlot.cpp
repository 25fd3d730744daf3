/*
 * Runs one banner as an endless cycle of loading and waiting. A single countdown serves both
 * phases: while loading_ holds an answer it measures latency, otherwise the wait for the next
 * load. Each loaded ad earns one impression, on arrival if the banner is visible or else at the
 * next Show.
 */
#include "sdk/ads/BannerSlot.h"

#include "engine/core/Trace.h"

namespace sdk {

BannerSlot::BannerSlot(std::string adUnitId, BannerPosition position, AdDelivery& delivery, SimulatedNetwork& network,
                       const BannerAdEvents& events)
    : adUnitId_(std::move(adUnitId)), position_(position), delivery_(delivery), network_(network), events_(events) {
  StartLoad();
}

void BannerSlot::Raise(const AdInfoEvent& event, std::string_view what, const TraceFields& fields) {
  delivery_.Trace(AdFormat::Banner, adUnitId_, what, fields);
  // Copies the identifier and the ad, so the event survives the slot being destroyed or loading
  // another ad. Needs ad_ to be set.
  delivery_.Post([&event, id = adUnitId_, ad = *ad_] { event.Raise(id, ad); });
}

void BannerSlot::StartLoad() {
  loading_ = network_.DrawLoad();
  timeLeft_ = loading_->latency;
}

void BannerSlot::FinishLoad(const LoadAnswer& answer) {
  // Set before the error check so that a failure waits the same period; the previous ad, if any,
  // stays in place.
  timeLeft_ = network_.Settings().bannerRefresh;
  if (answer.error) {
    delivery_.Trace(AdFormat::Banner, adUnitId_, "load_failed", [&] {
      return nlohmann::ordered_json{{"code", answer.error->code}};
    });
    delivery_.Post([&event = events_.loadFailed, id = adUnitId_, error = *answer.error] { event.Raise(id, error); });
    return;
  }
  ad_ = AdInfo{adUnitId_, AdFormatLabel(AdFormat::Banner), answer.networkName, 0.0};
  impressionDue_ = true;
  Raise(events_.loaded, "loaded", [&] { return nlohmann::ordered_json{{"network", answer.networkName}}; });
  if (visible_) Impression();
}

void BannerSlot::Show() {
  visible_ = true;
  delivery_.Trace(AdFormat::Banner, adUnitId_, "shown");
  // Hiding and showing the same ad again earns nothing, as the first impression cleared the flag.
  if (ad_ && impressionDue_) Impression();
}

void BannerSlot::Impression() {
  impressionDue_ = false;
  ad_->revenue = network_.DrawRevenue();
  Raise(events_.revenuePaid, "revenue", [&] { return nlohmann::ordered_json{{"revenue", ad_->revenue}}; });
}

void BannerSlot::Click() {
  if (!visible_ || !ad_) return;
  Raise(events_.clicked, "clicked");
  Raise(events_.expanded, "expanded");
  Raise(events_.collapsed, "collapsed");
}

void BannerSlot::Advance(float seconds) {
  // With a latency of 2 and a refresh of 30 seconds, the answer comes at 2, the next load starts
  // at 32 and is answered at 34.
  if ((timeLeft_ -= seconds) > 0.0f) return;
  if (!loading_) {
    StartLoad();
    return;
  }
  const LoadAnswer answer = *loading_;
  loading_.reset();
  FinishLoad(answer);
}

std::optional<BannerOnScreen> BannerSlot::Screen() const {
  if (!visible_) return std::nullopt;
  return BannerOnScreen{adUnitId_, position_, background_, ad_ ? ad_->networkName : std::string()};
}

}  // namespace sdk
