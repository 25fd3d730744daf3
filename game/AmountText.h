#pragma once
// A gold amount as the label shows it: the shortest decimal text that reads back as the same
// float, so whole amounts (the only kind the game makes) are plain integers: 1500, not 1500.0.
#include <string>

namespace Zelvorn {

std::string AmountText(float amount);

}  // namespace Zelvorn
