// The shop's 32-bit arithmetic at its edges.
#include <gtest/gtest.h>

#include <climits>

#include "game/ShopMath.h"

namespace {

TEST(ShopMath, RaisedPriceStopsAtTheInt32Limits) {
  struct Case {
    int32_t price, step, raised;
  } const cases[] = {
      {100, 50, 150},
      {INT_MAX - 50, 50, INT_MAX},
      {INT_MAX - 10, 50, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},
      {INT_MIN + 5, -50, INT_MIN},  // a negative step from scene data goes down to the floor, not round
  };
  for (const Case& c : cases) EXPECT_EQ(Zelvorn::RaisedPrice(c.price, c.step), c.raised) << c.price << " + " << c.step;
}

TEST(ShopMath, DurationDividesTowardZero) {
  struct Case {
    int32_t level, timeMultiplier, seconds;
  } const cases[] = {
      {0, 2, 5}, {0, 3, 7}, {1, 3, 8}, {3, 2, 8}, {0, -3, -7}, {0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Zelvorn::PowerDuration(c.level, c.timeMultiplier), c.seconds) << c.level << ", " << c.timeMultiplier;
}

}  // namespace
