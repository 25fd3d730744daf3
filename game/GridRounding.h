#pragma once
// Converting world coordinates to grid cells: the rounding the preview's cell goes through, and
// the truncation of the start cell.
#include <cstdint>

namespace Zelvorn {

// Rounds half to even, computed in double precision from the single-precision value: 0.5 gives 0,
// 1.5 gives 2, -2.5 gives -2. Out of the 32-bit range the result saturates, except that positive
// infinity gives INT32_MIN; not-a-number gives 0.
int32_t GridRound(float value);

// Truncates toward zero (0.7 gives 0, -2.9 gives -2), with the same conversion of values outside
// the 32-bit range as GridRound.
int32_t GridTruncate(float value);

}  // namespace Zelvorn
