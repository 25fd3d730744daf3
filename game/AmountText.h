#pragma once
// A gold amount as the label shows it, never in exponent form: whole amounts (the only kind the
// game makes) are the plain integer the float holds at any size (1500, not 1500.0; 100000000,
// not 1e+08); a fraction takes the fewest digits that read back as the same float.
#include <string>

namespace Zelvorn {

std::string AmountText(float amount);

}  // namespace Zelvorn
