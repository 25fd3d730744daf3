// Which inside corners between grid cubes get darkened.
#include <gtest/gtest.h>

#include "app/window/NeighbourOcclusion.h"

namespace {

using zelvorn_window::NeighbourOcclusion;
using zelvorn_window::OcclusionMask;

constexpr OcclusionMask Bit(int face, int edge) { return OcclusionMask{1} << (4 * face + edge); }

TEST(NeighbourOcclusion, AnInsideCornerShadesTheFaceThatLooksIntoIt) {
  struct Case {
    const char* what;
    std::vector<engine::Vec3> cells;
    OcclusionMask first;  // the mask of cells[0]
  };
  const Case cases[] = {
      {"alone", {{0, 0, 0}}, 0},
      {"side by side: no inside corner", {{0, 0, 0}, {1, 0, 0}}, 0},
      // The top face (+y, face 2; axes x and z) and the right face (+x, face 0; axes y and z) both
      // look into the corner under the cube up and to the right.
      {"a step up to the right", {{0, 0, 0}, {1, 1, 0}}, Bit(2, 0) | Bit(0, 0)},
      // The front face (-z, face 5; axes x and y) meets the cube in front and below.
      {"a cube in front and below", {{0, 0, 0}, {0, -1, -1}}, Bit(5, 3) | Bit(3, 3)},
      {"off-grid positions round to their cells", {{0.02f, -0.01f, 0}, {0.98f, 1.03f, 0}}, Bit(2, 0) | Bit(0, 0)},
  };
  for (const Case& c : cases) {
    const auto masks = NeighbourOcclusion(c.cells);
    ASSERT_EQ(masks.size(), c.cells.size()) << c.what;
    EXPECT_EQ(masks[0], c.first) << c.what;
  }
}

TEST(NeighbourOcclusion, BothCubesOfAStepShadeTheirSharedCorner) {
  const auto masks = NeighbourOcclusion(std::vector<engine::Vec3>{{0, 0, 0}, {1, 1, 0}});
  // The upper cube's left face (-x, face 1; axes y and z) looks down into the corner, and its
  // bottom face (-y, face 3; axes x and z) looks left into it.
  EXPECT_EQ(masks[1], Bit(1, 1) | Bit(3, 1));
}

}  // namespace
