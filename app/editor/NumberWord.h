#pragma once
// A number as an author writes it in a map or a script line: the whole word or nothing, so that
// "3x" or "1e999" never reads as a number.
#include <optional>
#include <string>

namespace zelvorn_editor {

std::optional<double> FiniteNumber(const std::string& word);
std::optional<int> WholeNumber(const std::string& word);

}  // namespace zelvorn_editor
