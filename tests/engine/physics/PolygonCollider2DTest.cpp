// The camera margins' polygon: its world bounds follow the object's and its parents' placement.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

using engine::Aabb;
using engine::Vec3;

// Places a polygon on a child object under a moved, turned or scaled parent and compares its world
// bounds with corners worked out by hand. Each case holds the parent's placement, the child's
// local position, the points and the expected box. The test body builds that small hierarchy
// afresh for every case, and the suite at the end supplies the cases.
struct Case {
  const char* what;
  Vec3 parentPosition;
  Vec3 parentEulerDegrees;
  Vec3 parentScale;
  Vec3 childPosition;
  std::vector<Vec3> points;
  Aabb expected;
};

class PolygonBounds : public ::testing::TestWithParam<Case> {};

TEST_P(PolygonBounds, AreTheBoxOfTheWorldCorners) {
  engine::RegisterPhysicsTypes();
  engine::Engine engine;
  const Case& c = GetParam();
  engine::SceneObject& parent = engine.CreateObject("Margins");
  parent.GetTransform().SetPosition(c.parentPosition);
  parent.GetTransform().SetRotation(engine::RotationFromEulerDegrees(c.parentEulerDegrees));
  parent.GetTransform().SetLocalScale(c.parentScale);
  engine::SceneObject& child = engine.CreateObject("Polygon", &parent.GetTransform());
  child.GetTransform().SetLocalPosition(c.childPosition);
  auto& polygon = child.AddComponent<engine::PolygonCollider2D>();
  polygon.points = c.points;

  const Aabb bounds = polygon.WorldBounds();
  // Compared with a tolerance, since a turn by 90 degrees goes through rounded sines and cosines.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(bounds.min[axis], c.expected.min[axis], 1e-5f) << c.what << " min, axis " << axis;
    EXPECT_NEAR(bounds.max[axis], c.expected.max[axis], 1e-5f) << c.what << " max, axis " << axis;
  }
}

const std::vector<Vec3> kTriangle = {{-1, -1, 5}, {1, -1, -5}, {0, 2, 0}};  // z plays no part

// In the scaled case the child's offset is scaled too: x runs from (-1 + 1) * 2 + 10 = 10 to (1 +
// 1) * 2 + 10 = 14. The quarter turn takes (x, y) to (-y, x), so the tip (0, 2) lands at (-2, 0).
// Without points the box shrinks to the child's own position, with z still 0.
INSTANTIATE_TEST_SUITE_P(
    Placements, PolygonBounds,
    ::testing::Values(
        Case{"at the origin", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, kTriangle, {{-1, -1, 0}, {1, 2, 0}}},
        Case{"moved parent", {10, 5, 3}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, kTriangle, {{9, 4, 0}, {11, 7, 0}}},
        Case{"scaled parent", {10, 5, 3}, {0, 0, 0}, {2, 3, 1}, {1, 0, 0}, kTriangle, {{10, 2, 0}, {14, 11, 0}}},
        Case{"turned parent", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, kTriangle, {{-2, -1, 0}, {1, 1, 0}}},
        Case{"no points", {4, 5, 6}, {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {}, {{5, 6, 0}, {5, 6, 0}}}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in these names, and they must be
      // unique, so two cases must not share a description.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

}  // namespace
