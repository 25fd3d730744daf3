#pragma once

#include <cstdint>

namespace engine {

// What the game draws its random choices from. The shared generator is one of these, so that a
// benchmark can put a scenario's own generator in its place.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  // Restarts the sequence; equal seeds give equal sequences.
  virtual void Seed(std::uint64_t seed) = 0;
  // An integer in [minInclusive, maxExclusive); minInclusive when maxExclusive <= minInclusive.
  virtual std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
  // A float between the two bounds, both reachable; the bounds may come in either order.
  virtual float Range(float minInclusive, float maxInclusive) = 0;

  // Range(0.0f, 1.0f): 0 and 1 both included.
  float Value01() { return Range(0.0f, 1.0f); }
};

// A seedable PCG32 generator (XSH-RR output on a 64-bit LCG). Ours rather than the
// standard library's distributions, whose output changes between library versions:
// the same seed gives the same draws on every build, which the headless traces rely on.
class Random final : public RandomSource {
 public:
  // Seed used until Seed() is called: 42, the seed of the PCG reference demo.
  static constexpr std::uint64_t kDefaultSeed = 42;

  Random() { Seed(kDefaultSeed); }
  explicit Random(std::uint64_t seed) { Seed(seed); }

  void Seed(std::uint64_t seed) override;

  // The next 32 raw bits.
  std::uint32_t NextBits();

  // Uniform integer in [minInclusive, maxExclusive), without modulo bias;
  // minInclusive (and no draw) when maxExclusive <= minInclusive.
  std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive) override;

  // Uniform float between the two bounds, both reachable, in 2^24 - 1 equal steps;
  // the bounds may come in either order and must be finite.
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::uint64_t state_ = 0;
};

// The process-wide generator the game draws from; the runner seeds it. Main thread only.
RandomSource& SharedRandom();
// Puts `source` in the place of the engine's own generator until called again; nullptr brings
// the engine's own back. The caller keeps `source` alive while it is installed.
void InstallSharedRandom(RandomSource* source);

}  // namespace engine
