// The grid conversions pin every special value: the preview's cell and the start cell depend on them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/CubePosition.h"
#include "game/GridRounding.h"

namespace {

using Zelvorn::GridRound;
using Zelvorn::GridTruncate;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// An input with the cell expected from each conversion, so the two can be compared row by row.
struct Case {
  float value;
  int32_t rounded;
  int32_t truncated;
};

TEST(GridRounding, HalfToEvenBothSignsAndSpecialValues) {
  const Case cases[] = {
      {0.0f, 0, 0},
      {0.5f, 0, 0},
      {1.5f, 2, 1},
      {2.5f, 2, 2},
      {3.5f, 4, 3},
      {2.4999f, 2, 2},
      {0.49999997f, 0, 0},
      {-0.5f, 0, 0},
      {-1.5f, -2, -1},
      {-2.5f, -2, -2},
      {-2.6f, -3, -2},
      {0.7f, 1, 0},
      {2.6f, 3, 2},
      {-0.7f, -1, 0},
      {-0.0f, 0, 0},
      {kNaN, 0, 0},
      {kInf, kMin, kMin},
      {-kInf, kMin, kMin},
      {3e9f, kMax, kMax},
      {-3e9f, kMin, kMin},
      {2147483520.0f, 2147483520, 2147483520},  // the largest float below 2^31
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridRound(c.value), c.rounded) << "round " << c.value;
    EXPECT_EQ(GridTruncate(c.value), c.truncated) << "truncate " << c.value;
  }
}

// Turning the cell back gives its whole coordinates, not the position it was set from; z shows the
// half going to even, -2.5 to -2.
TEST(GridRounding, CubePositionKeepsTheRoundedCell) {
  Zelvorn::CubePosition cell;
  cell.SetFromPosition({0.7f, 2.6f, -2.5f});
  EXPECT_EQ(cell, Zelvorn::CubePosition(1, 3, -2));
  EXPECT_EQ(cell.ToPosition(), engine::Vec3(1.0f, 3.0f, -2.0f));
}

}  // namespace
