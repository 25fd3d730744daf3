#include "game/AmountText.h"

#include <charconv>

namespace Zelvorn {

std::string AmountText(float amount) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
  return std::string(buffer, result.ptr);
}

}  // namespace Zelvorn
