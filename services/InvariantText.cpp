/*
 * Converts numbers and bools to text and back, the numbers without regard to the locale. The
 * number types share ParseNumber, which trims the text, settles the sign and lets std::from_chars
 * read the rest, which must use up the whole trimmed text. A failure comes back as a value that
 * names its kind and quotes the text as it was given, white space included.
 */
#include "services/InvariantText.h"

#include <strings.h>

#include <charconv>

namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(space);
  // Nothing but white space gives an empty view, which the parsers then refuse.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about a literal + std::string.
std::string Quoted(std::string_view text, std::string_view words, std::string_view type) {
  std::string message = "\"";
  message.append(text).append("\" ").append(words).append(type);
  return message;
}

ConversionFailure NotA(std::string_view text, std::string_view type) {
  return {"FormatError", Quoted(text, "is not a ", type)};
}

ConversionFailure OutsideRange(std::string_view text, std::string_view type) {
  return {"OverflowError", Quoted(text, "is outside the range of a ", type)};
}

// Parses a number of type N from white-space-trimmed text with an optional leading sign;
// std::from_chars itself takes neither the white space nor a "+".
template <class N, class... Format>
Conversion<N> ParseNumber(std::string_view text, std::string_view type, Format... format) {
  std::string_view digits = Trimmed(text);
  const bool negative = digits.starts_with('-');
  if (negative || digits.starts_with('+')) digits.remove_prefix(1);
  // Refuses a second sign: "+-5" would otherwise lose its plus and be read as -5.
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return NotA(text, type);
  // Negative integers parse with their sign, so that the most negative value stays in range.
  std::string signedDigits(negative ? "-" : "");
  signedDigits.append(digits);
  N value{};
  const char* end = signedDigits.data() + signedDigits.size();
  auto [stop, error] = std::from_chars(signedDigits.data(), end, value, format...);
  // Tested before the leftover check, so "99999999999x" as an integer is reported as out of range,
  // not as malformed.
  if (error == std::errc::result_out_of_range) return OutsideRange(text, type);
  // Leftover characters refuse the text: "12x" stops at the x.
  if (error != std::errc() || stop != end) return NotA(text, type);
  return value;
}

// Without a precision, std::to_chars writes the shortest text that reads back to the same value:
// 0.1 gives "0.1" and 1.0 gives "1".
template <class F>
std::string FormatShortest(F value) {
  char text[64];
  auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
}

}  // namespace

std::string InvariantText<float>::Format(float value) { return FormatShortest(value); }
Conversion<float> InvariantText<float>::Parse(std::string_view text) {
  return ParseNumber<float>(text, "32-bit float", std::chars_format::general);
}

std::string InvariantText<double>::Format(double value) { return FormatShortest(value); }
Conversion<double> InvariantText<double>::Parse(std::string_view text) {
  return ParseNumber<double>(text, "64-bit float", std::chars_format::general);
}

std::string InvariantText<int32_t>::Format(int32_t value) { return std::to_string(value); }
Conversion<int32_t> InvariantText<int32_t>::Parse(std::string_view text) {
  return ParseNumber<int32_t>(text, "32-bit integer", 10);
}

std::string InvariantText<bool>::Format(bool value) { return value ? "true" : "false"; }
Conversion<bool> InvariantText<bool>::Parse(std::string_view text) {
  // A copy, because strcasecmp needs a terminated string and a view need not be one.
  const std::string word(Trimmed(text));
  if (strcasecmp(word.c_str(), "true") == 0) return true;
  if (strcasecmp(word.c_str(), "false") == 0) return false;
  return NotA(text, "bool");
}
