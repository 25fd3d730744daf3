#include "game/AmountText.h"

#include <charconv>

namespace Zelvorn {

std::string AmountText(float amount) {
  char buffer[64];  // the largest float in fixed form has 39 digits
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed);
  return std::string(buffer, result.ptr);
}

}  // namespace Zelvorn
