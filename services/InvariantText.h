#pragma once
// Invariant text conversions of the value types remote values are read as: "." as the decimal
// separator, no thousands separators, the shortest text that reads back to the same value.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// Why a text did not convert: its kind ("FormatError", "OverflowError") and a message quoting it.
struct ConversionFailure {
  std::string kind;
  std::string message;
  std::string Description() const { return kind + ": " + message; }
};

template <class T>
using Conversion = std::variant<T, ConversionFailure>;

// Format(value) gives the invariant text; Parse(text) accepts surrounding white space and,
// for numbers, a leading sign ("+" or "-"); floats also take a decimal point and an exponent.
template <class T>
struct InvariantText;

template <>
struct InvariantText<float> {
  static std::string Format(float value);
  static Conversion<float> Parse(std::string_view text);
};

template <>
struct InvariantText<double> {
  static std::string Format(double value);
  static Conversion<double> Parse(std::string_view text);
};

template <>
struct InvariantText<int32_t> {
  static std::string Format(int32_t value);
  static Conversion<int32_t> Parse(std::string_view text);
};

// "true" or "false", in any case, when parsing.
template <>
struct InvariantText<bool> {
  static std::string Format(bool value);
  static Conversion<bool> Parse(std::string_view text);
};

// Text converts to itself, white space and all.
template <>
struct InvariantText<std::string> {
  static std::string Format(const std::string& value) { return value; }
  static Conversion<std::string> Parse(std::string_view text) { return std::string(text); }
};
