// The camera: follow inside the margin box, depth without limit, the missing-margins warning,
// and shakes.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "presentation/CameraFollow.h"
#include "presentation/CameraMargins.h"
#include "presentation/CameraShake.h"

namespace {

using engine::Vec3;

// Builds the camera scene in code: a target, a camera and, on request, a square margin shape from
// 0 to 4 on x and y.
class Camera : public ::testing::Test {
 protected:
  Zelvorn::CameraFollow& MakeCamera(bool withMargins, float padding) {
    if (withMargins) {
      engine::SceneObject& margins = engine.CreateObject("Margins");
      margins.AddComponent<Zelvorn::CameraMargins>();
      margins.AddComponent<engine::PolygonCollider2D>().points = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    }
    target = &engine.CreateObject("Target").GetTransform();
    auto& follow = engine.CreateObject("Camera").AddComponent<Zelvorn::CameraFollow>();
    follow.target = target;
    // The camera aims for the target's position plus this offset, so a target at z 37 puts it at z
    // 27.
    follow.initialOffset = {0, 0, -10};
    // The padding is shared between two opposite sides: 2 moves each side out by 1, giving -1 to
    // 5, and -2 moves each in by 1, giving 1 to 3.
    follow.paddingOffset = padding;
    return follow;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(1.0f / 60.0f);
  }
  engine::Engine engine;
  engine::Transform* target = nullptr;
};

TEST_F(Camera, StaysInsideTheMarginBoxGrownByThePaddingAndFollowsDepthFreely) {
  Zelvorn::CameraFollow& follow = MakeCamera(true, 2.0f);
  engine::Transform& camera = follow.GetTransform();
  Frames(1);
  EXPECT_EQ(camera.Position(), Vec3(0, 0, -10)) << "placed at the target at once before its first frame";
  target->SetPosition({100, -100, 37});
  // The limits are checked after every frame, so overshooting the box on the way fails even if the
  // camera ends up in the right place.
  for (int i = 0; i < 300; ++i) {
    Frames(1);
    const Vec3 p = camera.Position();
    ASSERT_LE(p.x, 5.0f + 1e-4f) << "frame " << i;  // box 0..4 grown by 1 on each side
    ASSERT_GE(p.y, -1.0f - 1e-4f) << "frame " << i;
  }
  EXPECT_NEAR(camera.Position().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera.Position().y, -1.0f, 1e-3f);
  EXPECT_NEAR(camera.Position().z, 27.0f, 1e-3f) << "z is not clamped";
  // Back inside the box on x and y, but with almost 5000 units of depth to cover, hence more
  // frames and a wider tolerance for z.
  target->SetPosition({2, 2, 5000});
  Frames(600);
  EXPECT_NEAR(camera.Position().z, 4990.0f, 0.5f);
  EXPECT_NEAR(camera.Position().x, 2.0f, 1e-2f);
}

TEST_F(Camera, NegativePaddingShrinksTheBox) {
  Zelvorn::CameraFollow& follow = MakeCamera(true, -2.0f);
  target->SetPosition({100, 100, 0});
  Frames(400);
  // The target at 100 is far outside, so the camera rests on the shrunken edge, 4 - 1 = 3.
  EXPECT_NEAR(follow.GetTransform().Position().x, 3.0f, 1e-3f);
  EXPECT_NEAR(follow.GetTransform().Position().y, 3.0f, 1e-3f);
}

TEST_F(Camera, WithoutMarginsItWarnsOnceAndStaysWhereItWasPlaced) {
  // Capturing starts before the camera is made, so a warning raised at its creation would be
  // counted as well.
  engine::LogCapture capture;
  Zelvorn::CameraFollow& follow = MakeCamera(false, 0.0f);
  // The target moves before the first frame, and the camera is placed from there: (1, 2, 3) plus
  // the offset gives (1, 2, -7). The later move to 50 must not change that.
  target->SetPosition({1, 2, 3});
  Frames(1);
  target->SetPosition({50, 50, 50});
  Frames(60);
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Camera margins collider not found!"), 1u);
  EXPECT_EQ(follow.GetTransform().Position(), Vec3(1, 2, -7));
}

TEST_F(Camera, ShakeOfDurationZeroMovesNothingAndShakesRestoreTheirAnchor) {
  // This camera has no follow component, so the shake alone can move it.
  auto& shake = engine.CreateObject("Camera").AddComponent<Zelvorn::CameraShake>();
  engine::Transform& t = shake.GetTransform();
  t.SetPosition({1, 2, 3});
  shake.Shake(0.0f, 5.0f);
  EXPECT_EQ(t.Position(), Vec3(1, 2, 3));
  // Lasts 0.1 seconds with a strength of 0.5, which bounds the displacement on x.
  shake.Shake(0.1f, 0.5f);
  EXPECT_NE(t.Position(), Vec3(1, 2, 3)) << "the first displacement happens at once";
  const Vec3 moved = t.Position();
  EXPECT_LE(std::abs(moved.x - 1.0f), 0.5f);
  // Ten frames are about 0.167 seconds, longer than the shake.
  Frames(10);
  EXPECT_EQ(t.Position(), Vec3(1, 2, 3)) << "back on its anchor once the shake is over";
  EXPECT_EQ(Zelvorn::CameraShake::Instance(), &shake);
}

}  // namespace
