/*
 * Draws the answers for ad loads, displays, revenue and timing from one seeded generator, so the
 * order and number of calls decide what each call gets. Faults override an outcome only after its
 * draws are made.
 */
#include "sdk/ads/SimulatedNetwork.h"

#include <cmath>

namespace sdk {

SimulatedNetwork::SimulatedNetwork(AdNetworkSettings settings, AdFault fault, uint64_t seed)
    : settings_(std::move(settings)), fault_(fault), random_(seed) {}

LoadAnswer SimulatedNetwork::DrawLoad() {
  // Every draw is made whatever the outcome, so a fault changes no later answer.
  LoadAnswer answer;
  answer.latency = Draw(settings_.loadLatency);
  const bool networkError = Chance(settings_.loadFailureRate);
  const bool filled = Chance(settings_.fillRate);
  // The integer range leaves out its upper bound: with 3 networks the index is 0, 1 or 2. The list
  // must not be empty.
  answer.networkName =
      settings_.networks[static_cast<size_t>(random_.Range(0, static_cast<int32_t>(settings_.networks.size())))];
  if (fault_ == AdFault::LoadsFail || networkError)
    answer.error = AdError{kNetworkError, "the network could not be reached"};
  else if (!filled)
    answer.error = AdError{kNoFill, "no fill"};
  return answer;
}

bool SimulatedNetwork::DrawDisplayFailure() {
  const bool failed = Chance(settings_.displayFailureRate);
  return failed || fault_ == AdFault::DisplaysFail;
}

double SimulatedNetwork::DrawRevenue() {
  // Revenue is drawn as whole micro-dollars: 0.0125 dollars becomes 12500. The + 1 below lets the
  // maximum itself be drawn.
  const auto micros = [](float dollars) { return static_cast<int32_t>(std::lround(dollars * 1e6)); };
  const int32_t lowest = micros(settings_.revenue.min);
  return random_.Range(lowest, micros(settings_.revenue.max) + 1) / 1e6;
}

float SimulatedNetwork::DrawAdLength() { return Draw(settings_.adLength); }

float SimulatedNetwork::DrawCloseTime(float length) {
  const bool early = Chance(settings_.closeEarlyRate);
  // Drawn even when the ad is watched to its end, so both outcomes use up two draws.
  const float at = random_.Range(0.0f, length);
  return early ? at : length;
}

}  // namespace sdk
