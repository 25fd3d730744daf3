// The hash of occupied cells answers as the plain scan of every position did: checked against
// that scan on grid cells and off them, with positions a hair off the grid, repeats, and values
// that round strangely.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "game/OccupiedCells.h"

namespace {

using engine::Vec3;

bool ScanFinds(const std::vector<Vec3>& positions, Vec3 t) {
  return std::any_of(positions.begin(), positions.end(), [&](Vec3 q) {
    const float dx = q.x - t.x, dy = q.y - t.y, dz = q.z - t.z;
    return dx * dx + dy * dy + dz * dz < 9.9999994e-11f;
  });
}

TEST(OccupiedCells, AgreesWithAScanOfEveryPosition) {
  std::mt19937 random(20270104);
  std::uniform_int_distribution<int> coordinate(-6, 6);
  std::uniform_int_distribution<int> kind(0, 9);
  // On the grid, or off it by less than, about, or more than the same-cell distance.
  const float offsets[] = {0.0f, 3e-6f, -6e-6f, 1e-5f, -2e-5f, 0.5f, 1e-3f};
  std::uniform_int_distribution<size_t> offset(0, std::size(offsets) - 1);
  auto near = [&](int x, int y, int z) {
    Vec3 p(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    p[static_cast<int>(random() % 3)] += offsets[offset(random)];
    return p;
  };
  Zelvorn::OccupiedCells cells;
  std::vector<Vec3> placed;
  int found = 0;
  for (int i = 0; i < 3000; ++i) {
    const int x = coordinate(random), y = coordinate(random), z = coordinate(random) / 4;
    if (kind(random) < 3) {
      const Vec3 p = near(x, y, z);
      cells.Add(p);
      placed.push_back(p);
      continue;
    }
    const Vec3 target = kind(random) < 8 ? Vec3(float(x), float(y), float(z)) : near(x, y, z);
    const bool scan = ScanFinds(placed, target);
    found += scan;
    ASSERT_EQ(cells.Contains(target), scan) << "target (" << target.x << ", " << target.y << ", " << target.z
                                            << ") after " << placed.size() << " positions";
  }
  EXPECT_GT(found, 300);
  EXPECT_EQ(cells.Positions(), placed);
}

TEST(OccupiedCells, StrangeValuesAnswerAsTheScan) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec3> positions = {{0, 1, 0},    {-0.0f, 2, 0}, {kNaN, 1, 0}, {kInf, 1, 0},
                                       {3e9f, 1, 0}, {2.5f, 1, 0},  {0, 1, 0}};
  Zelvorn::OccupiedCells cells;
  for (Vec3 p : positions) cells.Add(p);
  for (Vec3 t : std::vector<Vec3>{{0, 1, 0},
                                  {0, 2, 0},
                                  {-0.0f, 1, 0},
                                  {kNaN, 1, 0},
                                  {kInf, 1, 0},
                                  {3e9f, 1, 0},
                                  {2, 1, 0},
                                  {3, 1, 0},
                                  {2.5f, 1, 0},
                                  {2.500001f, 1, 0}})
    EXPECT_EQ(cells.Contains(t), ScanFinds(positions, t)) << t.x << ", " << t.y;
}

}  // namespace
