#pragma once
// One interstitial or rewarded ad unit inside the mediation stand-in: at most one load under way,
// at most one ready ad, and the ad on screen with its clock.
#include <optional>
#include <string>

#include "sdk/ads/AdDelivery.h"
#include "sdk/ads/AdEvents.h"
#include "sdk/ads/AdScreen.h"
#include "sdk/ads/SimulatedNetwork.h"

namespace sdk {

class FullScreenSlot {
 public:
  // `events` (and `rewardReceived` for a rewarded unit, else nullptr) belong to the SDK and
  // outlive the slot, as do `delivery` and `network`.
  FullScreenSlot(AdFormat format, std::string adUnitId, AdDelivery& delivery, SimulatedNetwork& network,
                 const FullScreenAdEvents& events, const AdEvent<std::string, AdReward, AdInfo>* rewardReceived);

  // Starts a load; while one is under way this does nothing, and with an ad ready it answers
  // loaded again.
  void Load();
  bool IsReady() const { return ready_.has_value(); }
  // Puts the ready ad on screen, or fails to display it; false (and a warning line) when no ad
  // is ready, and then nothing is raised. `closeAt`: seconds after which the viewer closes it.
  bool Show(float length, float closeAt);
  bool OnScreen() const { return showing_.has_value(); }
  // The viewer closes the ad on screen now.
  void Close();
  void Click();
  // Counts `seconds` down: loads answer, ready ads age, the ad on screen runs.
  void Advance(float seconds);
  std::optional<FullScreenOnScreen> Screen() const;

 private:
  struct Loading {
    LoadAnswer answer;
    float timeLeft = 0.0f;
  };
  struct Ready {
    AdInfo ad;
    float age = 0.0f;
  };
  struct Showing {
    AdInfo ad;
    float elapsed = 0.0f;
    float length = 0.0f;
    float closeAt = 0.0f;
    bool rewardEarned = false;
  };

  void FinishLoad(const LoadAnswer& answer);
  void RunShownAd(float seconds);
  void Hide();
  void Raise(const AdInfoEvent& event, std::string_view what, const AdInfo& ad, const TraceFields& fields = {});
  void Trace(std::string_view what, const TraceFields& fields = {});

  AdFormat format_;
  std::string adUnitId_;
  AdDelivery& delivery_;
  SimulatedNetwork& network_;
  const FullScreenAdEvents& events_;
  const AdEvent<std::string, AdReward, AdInfo>* rewardReceived_;
  std::optional<Loading> loading_;
  std::optional<Ready> ready_;
  std::optional<Showing> showing_;
};

}  // namespace sdk
