#pragma once
// Volumes in decibels, as the mixer's parameters hold them, and the linear gains they stand for.
#include <cmath>

namespace engine {

// At or below this level a mixer group is silent.
inline constexpr float kSilenceDecibels = -80.0f;

// 0 dB is gain 1, -6 dB about 0.5, +6 dB about 2; kSilenceDecibels or less is exactly 0.
inline float DecibelsToGain(float decibels) {
  return decibels <= kSilenceDecibels ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

}  // namespace engine
