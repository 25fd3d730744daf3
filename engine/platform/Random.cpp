#include "engine/platform/Random.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 of the PCG reference demo, so that its published outputs check ours.
constexpr std::uint64_t kIncrement = (54ULL << 1u) | 1u;

}  // namespace

void Random::Seed(std::uint64_t seed) {
  state_ = 0;
  NextBits();
  state_ += seed;
  NextBits();
}

std::uint32_t Random::NextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) {
    return minInclusive;
  }
  // Lemire's multiply-and-reject: the high word of bits * span is uniform once the
  // few low words below (2^32 mod span) are rejected.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t product = static_cast<std::uint64_t>(NextBits()) * span;
  if (static_cast<std::uint32_t>(product) < span) {
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) {
      product = static_cast<std::uint64_t>(NextBits()) * span;
    }
  }
  return static_cast<std::int32_t>(minInclusive + static_cast<std::int64_t>(product >> 32u));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float unit = static_cast<float>(NextBits() >> 8u) / 16777215.0f;
  // Weighting both ends makes unit 0 give exactly the minimum and unit 1 exactly the maximum.
  const float value = minInclusive * (1.0f - unit) + maxInclusive * unit;
  return std::clamp(value, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

namespace {

Random& OwnShared() {
  static Random own;
  return own;
}

RandomSource*& Installed() {
  static RandomSource* installed = nullptr;
  return installed;
}

}  // namespace

RandomSource& SharedRandom() { return Installed() ? *Installed() : OwnShared(); }

void InstallSharedRandom(RandomSource* source) { Installed() = source; }

}  // namespace engine
