#pragma once
// The benchmark scenario's own generator, so that another engine running the same scenario
// makes the same choices: a 32-bit LCG (state = state * 1664525 + 1013904223, a draw is
// state >> 16), a pick among `count` choices being draw mod count, and no draw at all when there
// is at most one choice. Installed as the engine's shared generator for a benchmark run only.
#include <cstdint>

#include "engine/platform/Random.h"

namespace level_bench {

class ScenarioRandom final : public engine::RandomSource {
 public:
  void Seed(std::uint64_t seed) override { state_ = static_cast<std::uint32_t>(seed); }
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  // The camera shake's offsets: they come from a second generator of the same kind, so that
  // what the scenario picks does not depend on how long a shake lasts in one engine or another.
  float Range(float minInclusive, float maxInclusive) override;

  std::uint32_t Draw() { return Next(state_); }

 private:
  static std::uint32_t Next(std::uint32_t& state);

  std::uint32_t state_ = 0;
  std::uint32_t shakeState_ = 0;
};

}  // namespace level_bench
