#pragma once
// The shop's arithmetic on 32-bit integers.
#include <cstdint>

namespace Zelvorn {

// The price after adding a step, held at the int32 limits instead of wrapping: many purchases
// with a large step would otherwise turn the price negative.
int32_t RaisedPrice(int32_t price, int32_t step);
// A power's duration in whole seconds at `level`: level + (5 * timeMultiplier) / 2, the division
// truncating toward zero, wrapping as 32-bit arithmetic does.
int32_t PowerDuration(int32_t level, int32_t timeMultiplier);

}  // namespace Zelvorn
