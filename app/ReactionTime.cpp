#include "app/ReactionTime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvorn_app {

ReactionClock::ReactionClock(ReactionTime time, uint64_t seed) : time_(time), state_(seed) {}

// splitmix64: the same numbers on every platform and standard library, which the standard
// distributions do not promise.
double ReactionClock::Uniform() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;  // 2^53
}

double ReactionClock::Draw() {
  const double normal = std::sqrt(-2.0 * std::log(Uniform())) * std::cos(2.0 * std::numbers::pi * Uniform());
  return std::max(time_.least, time_.mean + time_.spread * normal);
}

}  // namespace zelvorn_app
