#include "game/GridRounding.h"

#include <cmath>
#include <limits>

namespace Zelvorn {

namespace {

constexpr double kMax = std::numeric_limits<int32_t>::max();
constexpr double kMin = std::numeric_limits<int32_t>::min();

// The integer conversion shared by rounding and truncation. Positive infinity lands on the
// lowest cell, not the highest: that is the conversion the game's levels and replays were made
// with, so it stays.
int32_t ToCell(double value, float original) {
  if (std::isnan(value)) return 0;
  if (std::isinf(original) && original > 0) return std::numeric_limits<int32_t>::min();
  if (value > kMax) return std::numeric_limits<int32_t>::max();
  if (value < kMin) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

bool IsEven(double whole) { return std::fmod(whole, 2.0) == 0.0; }

}  // namespace

int32_t GridRound(float value) {
  const double v = value;
  const double whole = std::trunc(v);
  const double fraction = v - whole;
  double rounded;
  if (v >= 0.0)
    rounded = fraction != 0.5 ? std::floor(v + 0.5) : (IsEven(whole) ? whole : whole + 1.0);
  else  // also not-a-number, which converts to 0 below
    rounded = fraction != -0.5 ? std::ceil(v - 0.5) : (IsEven(whole) ? whole : whole - 1.0);
  return ToCell(rounded, value);
}

int32_t GridTruncate(float value) { return ToCell(std::trunc(static_cast<double>(value)), value); }

}  // namespace Zelvorn
