#pragma once
// One banner inside the mediation stand-in: it loads its ads by itself, one now and a fresh one
// every refresh period (a failed load waits as long), and earns an impression whenever a newly
// loaded ad is on screen.
#include <optional>
#include <string>

#include "sdk/ads/AdDelivery.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/SimulatedNetwork.h"

namespace sdk {

class BannerSlot {
 public:
  // `events`, `delivery` and `network` outlive the slot. Starts its first load.
  BannerSlot(std::string adUnitId, BannerPosition position, AdDelivery& delivery, SimulatedNetwork& network,
             const BannerAdEvents& events);

  void SetBackground(engine::Color color) { background_ = color; }
  void Show();
  void Hide() { visible_ = false; }
  // A tap on the banner: clicked, then the page it opens (expanded) closing again (collapsed).
  void Click();
  void Advance(float seconds);
  std::optional<BannerOnScreen> Screen() const;

 private:
  void StartLoad();
  void FinishLoad(const LoadAnswer& answer);
  void Impression();
  void Raise(const AdInfoEvent& event, std::string_view what, const TraceFields& fields = {});

  std::string adUnitId_;
  BannerPosition position_;
  AdDelivery& delivery_;
  SimulatedNetwork& network_;
  const BannerAdEvents& events_;
  engine::Color background_{0.0f, 0.0f, 0.0f, 0.0f};
  bool visible_ = false;
  std::optional<AdInfo> ad_;           // the ad last loaded
  bool impressionDue_ = false;         // that ad has not been seen yet
  std::optional<LoadAnswer> loading_;  // the load under way
  float timeLeft_ = 0.0f;              // until the load answers, or until the next load
};

}  // namespace sdk
