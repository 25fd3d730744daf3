// The wobble and the pulse sharing one busy flag, the pulse growing from the scale it finds, and
// the spinning object.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "presentation/RotateObject.h"
#include "presentation/ShakeTwen.h"

namespace {

using engine::Vec3;

// The first tests drive one ShakeTwen on a button object, and the last a RotateObject, by stepping
// a real engine at a fixed 60 frames a second. A request such as Wobble or Pulse only starts an
// effect; the frames that follow move the transform and in the end release the busy flag. The
// tests therefore always step past an effect's duration before they expect rest, and sample inside
// it to see motion.
constexpr float kFrame = 1.0f / 60.0f;

class Feedback : public ::testing::Test {
 protected:
  // Counts in whole frames, so a length that is no multiple of 1/60 s is rounded up.
  void Seconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) engine.Frame(kFrame);
  }
  float LargestScaleX(float seconds) {
    float largest = 0.0f;
    for (float t = 0.0f; t < seconds; t += kFrame) {
      engine.Frame(kFrame);
      largest = std::max(largest, shake.GetTransform().LocalScale().x);
    }
    return largest;
  }
  engine::Engine engine;
  // Declared after the engine because its initialiser creates the object in it.
  ShakeTwen& shake = engine.CreateObject("Button").AddComponent<ShakeTwen>();
};

TEST_F(Feedback, DefaultsSwingThirtyDegreesForHalfASecondAndGrowTwentyPercentForPointThree) {
  EXPECT_EQ(shake.oscilationIntensity, 30.0f);
  EXPECT_EQ(shake.oscilationSpeed, 0.5f);
  EXPECT_EQ(shake.bounceScaleAmount, 0.2f);
  EXPECT_EQ(shake.bounceDuration, 0.3f);
}

TEST_F(Feedback, WobbleSwingsTheRotationAndReturnsItExactly) {
  // The start is tilted by 15 degrees so that returning to it differs from merely resetting to no
  // rotation.
  const engine::Quat start = engine::RotationAboutAxis({0, 0, 1}, 15.0f);
  shake.GetTransform().SetLocalRotation(start);
  shake.Wobble();
  EXPECT_TRUE(shake.Busy());
  float closest = 1.0f;  // |cos| of half the largest angle away from the start
  // 40 frames are about 0.67 s, past the 0.5-s swing. The limit of 0.99 below means a half angle
  // over 8.1 degrees, so a swing of more than 16 degrees.
  for (int i = 0; i < 40; ++i) {
    engine.Frame(kFrame);
    closest = std::min(closest, std::abs(glm::dot(shake.GetTransform().LocalRotation(), start)));
  }
  EXPECT_LT(closest, 0.99f) << "it swings well away from where it started";
  EXPECT_FALSE(shake.Busy());
  EXPECT_NEAR(std::abs(glm::dot(shake.GetTransform().LocalRotation(), start)), 1.0f, 1e-6f);
}

TEST_F(Feedback, PulseGrowsFromTheCurrentScaleNotTheOneAtCreation) {
  shake.GetTransform().SetLocalScale({2, 3, 4});
  shake.Pulse();
  EXPECT_NEAR(LargestScaleX(0.4f), 2.4f, 1e-4f) << "the top of the pulse is the scale it found x 1.2";
  EXPECT_EQ(shake.GetTransform().LocalScale(), Vec3(2, 3, 4)) << "and it comes back exactly";
  EXPECT_FALSE(shake.Busy());
}

// Either effect blocks both; once it has finished, a new request plays.
TEST_F(Feedback, ARequestWhileEitherEffectPlaysIsIgnored) {
  shake.Wobble();
  shake.Pulse();
  // The 0.6 s also outlast the wobble, which frees the flag for the pulse requested next.
  EXPECT_EQ(LargestScaleX(0.6f), 1.0f) << "a pulse during a wobble never grows the object";
  shake.Pulse();
  Seconds(0.05f);
  const engine::Quat during = shake.GetTransform().LocalRotation();
  shake.Wobble();
  // The second look comes about 0.15 s into a 0.3-s pulse, so the flag is still taken throughout.
  Seconds(0.1f);
  EXPECT_EQ(shake.GetTransform().LocalRotation(), during) << "a wobble during a pulse never turns it";
  Seconds(0.3f);
  EXPECT_FALSE(shake.Busy());
  shake.Pulse();
  EXPECT_NEAR(LargestScaleX(0.4f), 1.2f, 1e-4f) << "after the pulse ended a new one plays";
}

TEST_F(Feedback, RotateObjectSpinsAboutItsLocalAxisAtItsSpeed) {
  auto& spin = engine.CreateObject("Pickup").AddComponent<Zelvorn::RotateObject>();
  spin.GetTransform().SetLocalRotation(engine::RotationAboutAxis({1, 0, 0}, 90.0f));
  spin.position = {0, 0, 2};  // local z, which points down the world's -y after the tilt
  // 60 frames at 90 degrees a second make a quarter turn. The axis has length 2, so the expected
  // angle also shows that its length does not scale the speed.
  spin.spped = 90.0f;
  for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
  const engine::Quat expected =
      engine::RotationAboutAxis({1, 0, 0}, 90.0f) * engine::RotationAboutAxis({0, 0, 1}, 90.0f);
  EXPECT_NEAR(std::abs(glm::dot(spin.GetTransform().LocalRotation(), expected)), 1.0f, 1e-4f);
}

}  // namespace
