/*
 * Reads a word with std::from_chars and accepts it only when the parse ends at its last character,
 * so a leading space or plus sign is refused too.
 */
#include "app/editor/NumberWord.h"

#include <charconv>
#include <cmath>

namespace zelvorn_editor {

std::optional<double> FiniteNumber(const std::string& word) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars reads "inf" and "nan" successfully, so finiteness needs its own test.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (word.empty() || error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

}  // namespace zelvorn_editor
