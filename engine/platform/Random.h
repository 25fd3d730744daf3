#pragma once

#include <cstdint>

namespace engine {

// A seedable PCG32 generator (XSH-RR output on a 64-bit LCG). Ours rather than the
// standard library's distributions, whose output changes between library versions:
// the same seed gives the same draws on every build, which the headless traces rely on.
class Random {
 public:
  // Seed used until Seed() is called: 42, the seed of the PCG reference demo.
  static constexpr std::uint64_t kDefaultSeed = 42;

  Random() { Seed(kDefaultSeed); }
  explicit Random(std::uint64_t seed) { Seed(seed); }

  // Restarts the sequence; equal seeds give equal sequences.
  void Seed(std::uint64_t seed);

  // The next 32 raw bits.
  std::uint32_t NextBits();

  // Uniform integer in [minInclusive, maxExclusive), without modulo bias;
  // minInclusive (and no draw) when maxExclusive <= minInclusive.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);

  // Uniform float between the two bounds, both reachable, in 2^24 - 1 equal steps;
  // the bounds may come in either order and must be finite.
  float Range(float minInclusive, float maxInclusive);

  // Range(0.0f, 1.0f): 0 and 1 both included.
  float Value01() { return Range(0.0f, 1.0f); }

 private:
  std::uint64_t state_ = 0;
};

// The process-wide generator the game draws from; the runner seeds it. Main thread only.
Random& SharedRandom();

}  // namespace engine
