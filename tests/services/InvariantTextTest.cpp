/*
 * Checks the conversion between text and floats, integers and bools in both directions. Parse
 * gives either a value or a ConversionFailure, and the tables flatten the two into one string
 * through Outcome so that good and bad input sit side by side. Round trips through Format and
 * Parse cover the float extremes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/InvariantText.h"

namespace {

// Formats a parsed value back to text, or gives the kind of the failure. " 15 " parses to 15 and
// comes out as "15", while "1,5" comes out as "FormatError".
template <class T>
std::string Outcome(const Conversion<T>& c) {
  if (const auto* failure = std::get_if<ConversionFailure>(&c)) return failure->kind;
  return InvariantText<T>::Format(std::get<T>(c));
}

TEST(InvariantTextTest, FloatsParseWithWhiteSpaceSignPointAndExponentOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {" 15 ", "15"},         {"\t-2.5e1\n", "-25"},   {"+3", "3"},
      {".5", "0.5"},          {"1E3", "1000"},         {"0.1", "0.1"},
      {"-0", "-0"},           {"1,5", "FormatError"},  {"abc", "FormatError"},
      {"", "FormatError"},    {"  ", "FormatError"},   {"1 000", "FormatError"},
      {"+-1", "FormatError"}, {"--1", "FormatError"},  {"0x10", "FormatError"},
      {"1e", "FormatError"},  {"true", "FormatError"}, {"1e50", "OverflowError"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(Outcome(InvariantText<float>::Parse(text)), expected) << '"' << text << '"';
}

TEST(InvariantTextTest, FloatTextIsTheShortestThatReadsBackToTheSameValue) {
  for (float value : {10.0f, 0.5f, 0.1f, 1.0f / 3.0f, 1e20f, -7.25f, std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::denorm_min()}) {
    const std::string text = InvariantText<float>::Format(value);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    // The comparison is exact, with no tolerance. If Parse returned a failure, std::get would
    // throw and fail the test.
    EXPECT_EQ(std::get<float>(InvariantText<float>::Parse(text)), value) << text;
  }
  EXPECT_EQ(InvariantText<float>::Format(10.0f), "10");
  // Format has to work at float precision: 0.1f widened to double is about 0.10000000149, which
  // would print extra digits.
  EXPECT_EQ(InvariantText<float>::Format(0.1f), "0.1");
  EXPECT_EQ(InvariantText<double>::Format(0.1), "0.1");
}

TEST(InvariantTextTest, IntegersAndBoolsParseTheirOwnTextOnly) {
  EXPECT_EQ(Outcome(InvariantText<int32_t>::Parse(" -7 ")), "-7");
  EXPECT_EQ(Outcome(InvariantText<int32_t>::Parse("+41")), "41");
  EXPECT_EQ(Outcome(InvariantText<int32_t>::Parse("-2147483648")), "-2147483648");
  // One above the largest int32_t. The digits are well formed, so the kind is overflow and not
  // format.
  EXPECT_EQ(Outcome(InvariantText<int32_t>::Parse("2147483648")), "OverflowError");
  EXPECT_EQ(Outcome(InvariantText<int32_t>::Parse("1.0")), "FormatError");
  EXPECT_EQ(Outcome(InvariantText<bool>::Parse(" True ")), "true");
  EXPECT_EQ(Outcome(InvariantText<bool>::Parse("FALSE")), "false");
  EXPECT_EQ(Outcome(InvariantText<bool>::Parse("1")), "FormatError");
}

TEST(InvariantTextTest, AFailureDescribesItsKindAndQuotesTheText) {
  const auto failure = std::get<ConversionFailure>(InvariantText<float>::Parse("1,5"));
  EXPECT_EQ(failure.Description(), "FormatError: \"1,5\" is not a 32-bit float");
}

}  // namespace
