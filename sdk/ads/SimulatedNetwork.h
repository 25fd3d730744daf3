#pragma once
// The ad network behind the mediation stand-in: every answer it gives (how long a load takes,
// whether it fills, which network filled it, what an impression earns, how long an ad runs,
// when the viewer closes it) is drawn from its own generator, so one seed gives one run whatever
// the game draws from the shared one.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/Random.h"
#include "sdk/AdNetworkSettings.h"
#include "sdk/ads/AdRecords.h"

namespace sdk {

// The answer to one load request, drawn when the request is made.
struct LoadAnswer {
  float latency = 0.0f;          // seconds until the answer
  std::optional<AdError> error;  // set: the load fails
  std::string networkName;       // of the filled ad
};

class SimulatedNetwork {
 public:
  SimulatedNetwork(AdNetworkSettings settings, AdFault fault, uint64_t seed);
  // Starts the draws again from `seed`.
  void Seed(uint64_t seed) { random_.Seed(seed); }

  LoadAnswer DrawLoad();
  bool DrawDisplayFailure();
  // Dollars, to the micro-dollar.
  double DrawRevenue();
  float DrawAdLength();
  // When the viewer left to themselves closes an ad of `length` seconds: `length` unless they
  // close it early.
  float DrawCloseTime(float length);

  const AdNetworkSettings& Settings() const { return settings_; }
  AdFault Fault() const { return fault_; }

 private:
  float Draw(SecondsRange range) { return random_.Range(range.min, range.max); }
  bool Chance(float rate) { return random_.Value01() < rate; }

  AdNetworkSettings settings_;
  AdFault fault_;
  engine::Random random_;
};

}  // namespace sdk
