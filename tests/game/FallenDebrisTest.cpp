// A piece of debris goes only once the camera can never see it again: below the bottom of the
// view by the margin, and neither moving nor pulled back towards it.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/mesh/Camera.h"
#include "game/FallenDebris.h"

namespace {

using engine::Vec3;

constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kMargin = 2.0f;

struct Case {
  const char* what;
  Vec3 position, velocity;
  bool gone;
};

class FallenDebris : public ::testing::TestWithParam<Case> {};

// The camera ten units in front of the play plane, looking at it along +z, 60 degrees high: at
// the plane the view reaches 5.77 units below the eye.
TEST_P(FallenDebris, GoesOnlyWhenItCanNeverBeSeenAgain) {
  engine::Engine engine;
  engine::SceneObject& eye = engine.CreateObject("Camera");
  eye.GetTransform().SetPosition({0.0f, 3.0f, -10.0f});
  const auto& camera = eye.AddComponent<engine::Camera>();
  const Case& c = GetParam();
  EXPECT_EQ(Zelvorn::OutOfSightForGood(camera, c.position, c.velocity, kGravity, kMargin), c.gone) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, FallenDebris,
    ::testing::Values(Case{"in view", {0, 0, 0}, {0, -5, 0}, false},
                      Case{"just below the view, within the margin", {0, -4, 0}, {0, -5, 0}, false},
                      Case{"far below, falling", {0, -20, 0}, {0, -5, 0}, true},
                      Case{"far below, still flying up", {0, -20, 0}, {0, 8, 0}, false},
                      Case{"far below, flying away from the camera", {0, -20, 0}, {0, -1, 30}, false},
                      Case{"far below and beside, falling", {40, -30, 5}, {3, -2, 0}, true},
                      Case{"above the view, falling", {0, 30, 0}, {0, -5, 0}, false},
                      Case{"far below and behind the eye, falling", {0, -20, -30}, {0, -1, 0}, true}));

// Turned to look down at the plane from above, the bottom of the view faces the other way:
// gravity now pulls a piece below the eye into sight.
TEST(FallenDebrisFromAbove, StaysWhileGravityCanBringItIntoView) {
  engine::Engine engine;
  engine::SceneObject& eye = engine.CreateObject("Camera");
  eye.GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
  eye.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
  const auto& camera = eye.AddComponent<engine::Camera>();
  EXPECT_FALSE(Zelvorn::OutOfSightForGood(camera, {0, -20, 30}, {0, 0, 0}, kGravity, kMargin));
}

}  // namespace
