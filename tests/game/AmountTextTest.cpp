// The gold label's text: whole amounts as plain integers at every size the float can hold.
#include <gtest/gtest.h>

#include <limits>

#include "game/AmountText.h"

namespace {

TEST(AmountText, WholeAmountsArePlainIntegersAtAnySize) {
  const struct {
    float amount;
    const char* text;
  } cases[] = {
      {0.0f, "0"},         {1500.0f, "1500"},
      {-20.0f, "-20"},     {16777216.0f + 1.0f, "16777216"},  // past the 24-bit mantissa a single unit is lost
      {1e8f, "100000000"}, {123456792.0f, "123456792"},       // the whole number the float holds, not rounded digits
      {0.5f, "0.5"},       {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
  };
  for (const auto& c : cases) EXPECT_EQ(Zelvorn::AmountText(c.amount), c.text) << c.amount;
}

}  // namespace
