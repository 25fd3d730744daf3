/*
 * Keeps shop sums clear of signed overflow, which is undefined in C++: prices saturate, durations
 * wrap.
 */
#include "game/ShopMath.h"

#include <algorithm>
#include <limits>

namespace Zelvorn {

int32_t RaisedPrice(int32_t price, int32_t step) {
  // Two int32 values can't overflow in 64 bits: 2147483600 + 100 is clamped to 2147483647.
  const int64_t raised = static_cast<int64_t>(price) + step;
  return static_cast<int32_t>(
      std::clamp<int64_t>(raised, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t PowerDuration(int32_t level, int32_t timeMultiplier) {
  // Multiplied unsigned, halved signed so negatives keep their sign: multiplier 3 gives 15 / 2 =
  // 7, so level 2 lasts 9 seconds.
  const auto base = static_cast<int32_t>(static_cast<uint32_t>(timeMultiplier) * 5u) / 2;
  return static_cast<int32_t>(static_cast<uint32_t>(level) + static_cast<uint32_t>(base));
}

}  // namespace Zelvorn
