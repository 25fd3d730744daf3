/*
 * Draws whole numbers from the seeded state and fractions from a separate one, both advanced by
 * the same step.
 */
#include "bench/level/ScenarioRandom.h"

#include <algorithm>

namespace level_bench {

std::uint32_t ScenarioRandom::Next(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;  // unsigned arithmetic wraps modulo 2^32
  return state >> 16u;
}

std::int32_t ScenarioRandom::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  // In 64 bits, because the distance between two 32-bit bounds may not fit in 32.
  const std::int64_t count = std::int64_t{maxExclusive} - minInclusive;
  if (count < 2) return minInclusive;
  // For the range 2 to 7 and a draw of 13: 13 % 5 is 3, so the pick is 5.
  return static_cast<std::int32_t>(minInclusive + std::int64_t{Draw()} % count);
}

float ScenarioRandom::Range(float minInclusive, float maxInclusive) {
  const float unit = static_cast<float>(Next(shakeState_)) / 65535.0f;
  const float value = minInclusive * (1.0f - unit) + maxInclusive * unit;
  // Rounding in the blend could land just outside the bounds, which may also come in reverse
  // order.
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

}  // namespace level_bench
