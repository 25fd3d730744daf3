#include "game/ClockText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Zelvorn {

namespace {

// At least two digits with leading zeros; a negative number keeps its sign in front.
std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%s%02d", value < 0 ? "-" : "", std::abs(value));
  return buffer;
}

}  // namespace

std::string ClockText(float secondsLeft) {
  const float t = secondsLeft + 1.0f;
  const int minutes = static_cast<int>(std::floor(t / 60.0f));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));  // remainder keeps t's sign
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

}  // namespace Zelvorn
