/*
 * Takes one full-screen ad unit from load to ready to on screen, each stage held in its own
 * optional. A load under way and a ready ad never exist together, but a new load may run while an
 * ad is showing. Advance drives all three stages, and Show moves the ready ad to the screen.
 * Events are traced at once and queued with copies of their data, so later changes to the slot do
 * not affect them.
 */
#include "sdk/ads/FullScreenSlot.h"

#include "engine/core/Trace.h"
#include "engine/platform/Log.h"

namespace sdk {

FullScreenSlot::FullScreenSlot(AdFormat format, std::string adUnitId, AdDelivery& delivery, SimulatedNetwork& network,
                               const FullScreenAdEvents& events,
                               const AdEvent<std::string, AdReward, AdInfo>* rewardReceived)
    : format_(format),
      adUnitId_(std::move(adUnitId)),
      delivery_(delivery),
      network_(network),
      events_(events),
      rewardReceived_(rewardReceived) {}

void FullScreenSlot::Trace(std::string_view what, const TraceFields& fields) {
  delivery_.Trace(format_, adUnitId_, what, fields);
}

void FullScreenSlot::Raise(const AdInfoEvent& event, std::string_view what, const AdInfo& ad,
                           const TraceFields& fields) {
  Trace(what, fields);
  delivery_.Post([&event, id = adUnitId_, ad] { event.Raise(id, ad); });
}

void FullScreenSlot::Load() {
  if (loading_) return;
  if (ready_) {
    // Answers without a new draw, and the ready ad keeps its age.
    Raise(events_.loaded, "loaded", ready_->ad, [&] {
      return nlohmann::ordered_json{{"network", ready_->ad.networkName}};
    });
    return;
  }
  // The outcome is settled here and only delivered after the latency, so reseeding the network
  // does not change a load already under way.
  const LoadAnswer answer = network_.DrawLoad();
  loading_ = Loading{answer, answer.latency};
  Trace("load", [&] { return nlohmann::ordered_json{{"latency", engine::TraceNumber(answer.latency)}}; });
}

void FullScreenSlot::FinishLoad(const LoadAnswer& answer) {
  if (answer.error) {
    Trace("load_failed", [&] { return nlohmann::ordered_json{{"code", answer.error->code}}; });
    delivery_.Post([&event = events_.loadFailed, id = adUnitId_, error = *answer.error] { event.Raise(id, error); });
    return;
  }
  // Set before the event is queued, so a handler normally finds the unit ready, unless the ad was
  // shown or went stale first.
  ready_ = Ready{AdInfo{adUnitId_, AdFormatLabel(format_), answer.networkName, 0.0}};
  Raise(events_.loaded, "loaded", ready_->ad, [&] { return nlohmann::ordered_json{{"network", answer.networkName}}; });
}

bool FullScreenSlot::Show(float length, float closeAt) {
  if (ready_ && network_.Fault() == AdFault::StaleAtShow) {
    // The ad expired while nobody looked: the SDK drops it and fetches a fresh one by itself.
    ready_.reset();
    Trace("stale");
    Load();
  }
  if (!ready_) {
    Trace("not_ready");
    engine::LogWarning("ad mediation: no " + AdFormatWord(format_) + " ad ready to show for " + adUnitId_);
    return false;
  }
  // The ad is used up before the failure draw, so a failed display costs it as well and the unit
  // needs a new load. True therefore means an ad was spent, not that it appeared.
  AdInfo ad = std::move(ready_->ad);
  ready_.reset();
  if (network_.DrawDisplayFailure()) {
    Trace("display_failed");
    delivery_.Post([&event = events_.displayFailed, id = adUnitId_, ad] {
      event.Raise(id, AdError{kDisplayFailed, "the ad could not be displayed"}, ad);
    });
    return true;
  }
  // Drawn before the ad is copied into showing_, so the displayed, clicked, reward and hidden
  // events all carry the same revenue.
  ad.revenue = network_.DrawRevenue();
  showing_ = Showing{ad, 0.0f, length, closeAt, false};
  Raise(events_.displayed, "displayed", ad, [&] {
    return nlohmann::ordered_json{{"network", ad.networkName},
                                  {"length", engine::TraceNumber(length)},
                                  {"closeAt", engine::TraceNumber(closeAt)}};
  });
  Raise(events_.revenuePaid, "revenue", ad, [&] { return nlohmann::ordered_json{{"revenue", ad.revenue}}; });
  return true;
}

void FullScreenSlot::Close() {
  if (showing_) Hide();
}

void FullScreenSlot::Click() {
  if (showing_) Raise(events_.clicked, "clicked", showing_->ad);
}

void FullScreenSlot::Hide() {
  // Copied out first because the reset destroys them. The slot is off screen before the hidden
  // event is heard, so a handler may show another ad.
  const AdInfo ad = showing_->ad;
  const float watched = showing_->elapsed;
  showing_.reset();
  Raise(events_.hidden, "hidden", ad, [&] {
    return nlohmann::ordered_json{{"watched", engine::TraceNumber(watched)}};
  });
}

void FullScreenSlot::Advance(float seconds) {
  if (loading_ && (loading_->timeLeft -= seconds) <= 0.0f) {
    const LoadAnswer answer = loading_->answer;
    loading_.reset();
    FinishLoad(answer);
  }
  // A staleAfter of 0 skips ageing altogether. With 60 and steps of 0.5 seconds, the ad is dropped
  // on the 120th step; its replacement starts counting down at the next Advance, as the load check
  // above has passed.
  if (ready_ && network_.Settings().staleAfter > 0.0f && (ready_->age += seconds) >= network_.Settings().staleAfter) {
    ready_.reset();
    Trace("stale");
    Load();
  }
  if (showing_) RunShownAd(seconds);
}

void FullScreenSlot::RunShownAd(float seconds) {
  Showing& ad = *showing_;
  ad.elapsed += seconds;
  // Elapsed time alone is not enough: with length 8 and closeAt 5, one step of 10 seconds passes
  // both marks, yet the viewer left at 5 and earns nothing. With closeAt 8 the reward is queued
  // here, ahead of the hidden event. The flag stops a second reward if closeAt lies beyond the
  // length.
  if (rewardReceived_ && !ad.rewardEarned && ad.elapsed >= ad.length && ad.closeAt >= ad.length) {
    ad.rewardEarned = true;
    Trace("reward");
    delivery_.Post([event = rewardReceived_, id = adUnitId_, info = ad.ad] { event->Raise(id, AdReward{}, info); });
  }
  // Hide empties showing_, so `ad` must not be used after this.
  if (ad.elapsed >= ad.closeAt) Hide();
}

std::optional<FullScreenOnScreen> FullScreenSlot::Screen() const {
  if (!showing_) return std::nullopt;
  return FullScreenOnScreen{format_,           adUnitId_,        showing_->ad.networkName,
                            showing_->elapsed, showing_->length, showing_->rewardEarned};
}

}  // namespace sdk
