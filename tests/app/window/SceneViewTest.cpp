// The camera's view: left-handed like the engine, so +x is screen right, +y screen up, +z ahead.
#include <gtest/gtest.h>

#include "app/window/SceneView.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Camera.h"
#include "tests/app/window/ScreenPoint.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using window_test::ScreenPoint;
using zelvorn_window::MakeSceneView;

constexpr Vec2 kScreen{400.0f, 200.0f};

TEST(SceneView, AnUnturnedCameraLooksAlongPlusZWithPlusXToTheRightAndPlusYUp) {
  const auto view = MakeSceneView(Vec3(0.0f), engine::IdentityRotation(), 60.0f, 0.1f, 100.0f, 2.0f);
  const struct {
    Vec3 world;
    bool right, up;
  } cases[] = {
      {{1, 1, 5}, true, true}, {{-1, 1, 5}, false, true}, {{1, -1, 5}, true, false}, {{-1, -1, 5}, false, false}};
  for (const auto& c : cases) {
    const auto point = ScreenPoint(view, c.world, kScreen);
    ASSERT_TRUE(point) << c.world.x << ", " << c.world.y;
    EXPECT_EQ(point->x > kScreen.x / 2, c.right) << c.world.x << ", " << c.world.y;
    EXPECT_EQ(point->y < kScreen.y / 2, c.up) << c.world.x << ", " << c.world.y;
  }
  EXPECT_EQ(ScreenPoint(view, {0, 0, 5}, kScreen), kScreen / 2.0f);
  EXPECT_FALSE(ScreenPoint(view, {0, 0, -5}, kScreen)) << "behind the camera";
  EXPECT_GT(view.Depth({0, 0, 9}), view.Depth({0, 0, 5})) << "depth grows away from the camera";
}

TEST(SceneView, TheVerticalFieldOfViewSpansTheScreenHeightWhateverTheAspect) {
  // At distance d a 90-degree field sees d above and below the axis; the aspect widens x only.
  const auto view = MakeSceneView(Vec3(0.0f), engine::IdentityRotation(), 90.0f, 0.1f, 100.0f, kScreen.x / kScreen.y);
  EXPECT_NEAR(ScreenPoint(view, {0, 4, 4}, kScreen)->y, 0.0f, 1e-3f);
  EXPECT_NEAR(ScreenPoint(view, {8, 0, 4}, kScreen)->x, kScreen.x, 1e-3f);
}

TEST(SceneView, TheCameraObjectPlacesAndTurnsTheView) {
  engine::Engine engine;
  engine::SceneObject& object = engine.CreateObject("Camera");
  auto& camera = object.AddComponent<engine::Camera>();
  camera.fieldOfView = 50.0f;
  object.GetTransform().SetPosition({10, 0, 0});
  // Turned 90 degrees about +y, the camera looks along +x, and world +z lies to its left.
  object.GetTransform().SetRotation(engine::RotationAboutAxis(engine::kUp, 90.0f));
  const auto view = zelvorn_window::ViewOf(camera, 2.0f);
  EXPECT_NEAR(view.Depth({15, 0, 0}), 5.0f, 1e-4f);
  const auto ahead = ScreenPoint(view, {15, 0, 0}, kScreen);
  ASSERT_TRUE(ahead);
  EXPECT_NEAR(ahead->x, kScreen.x / 2, 1e-3f);
  EXPECT_LT(ScreenPoint(view, {15, 0, 1}, kScreen)->x, kScreen.x / 2);
}

TEST(SceneView, PlanesThatMakeNoSenseAreMadeUsable) {
  const auto view = MakeSceneView(Vec3(0.0f), engine::IdentityRotation(), 60.0f, 0.0f, 0.0f, 1.0f);
  for (float value : {view.projection[0][0], view.projection[2][2], view.projection[3][2]})
    EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
