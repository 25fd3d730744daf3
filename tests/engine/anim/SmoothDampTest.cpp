// SmoothDamp: critically damped steps that approach without passing and keep their velocity.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/SmoothDamp.h"

using engine::SmoothDamp;
using engine::Vec3;

namespace {

// Steps a follower toward a target and checks that it closes in steadily, never passes and
// settles, over several pairs of smoothing time and frame time. The velocity is handed in and
// updated by every step, so a caller has to keep it between frames; the last test shows the lag
// when it is reset instead. Single-step tests cover landing on the target and a frame of zero
// length.
struct Pace {
  float smoothTime;
  float deltaTime;
};

class SmoothDampPace : public ::testing::TestWithParam<Pace> {};

TEST_P(SmoothDampPace, ApproachesMonotonicallyWithoutPassingAndSettles) {
  const auto [smoothTime, deltaTime] = GetParam();
  const Vec3 start(0.0f, 0.0f, 0.0f), target(10.0f, -4.0f, 2.0f);
  // The unit direction to the target; a dot product with it measures progress along the path,
  // which may not exceed the full distance.
  const Vec3 way = glm::normalize(target - start);
  Vec3 position = start, velocity(0.0f);
  float distance = glm::length(target - start);
  // Ten smoothing times of frames plus 20: about 170 steps for 0.25 s at 60 frames a second. A
  // zero or negative smoothing time still gets the 20.
  const int steps = static_cast<int>(std::ceil(std::max(10.0f * smoothTime, 0.0f) / deltaTime)) + 20;
  for (int i = 0; i < steps; ++i) {
    position = SmoothDamp(position, target, velocity, smoothTime, deltaTime);
    const float now = glm::length(target - position);
    ASSERT_LE(now, distance + 1e-5f) << "moved away at step " << i;
    ASSERT_LE(glm::dot(position - start, way), glm::length(target - start) + 1e-5f)
        << "passed the target at step " << i;
    distance = now;
  }
  EXPECT_LT(distance, 1e-3f);
}

// Includes a frame fifty times the smoothing time, and smoothing times of zero and below.
INSTANTIATE_TEST_SUITE_P(SmoothTimesAndFrameTimes, SmoothDampPace,
                         ::testing::Values(Pace{0.25f, 1 / 60.f}, Pace{0.25f, 1 / 30.f}, Pace{0.25f, 0.2f},
                                           Pace{1.0f, 1 / 60.f}, Pace{0.05f, 1 / 60.f}, Pace{0.01f, 0.5f},
                                           Pace{0.0f, 1 / 60.f}, Pace{-1.0f, 1 / 60.f}));

TEST(SmoothDamp, AStepThatWouldPassLandsOnTheTargetAndStops) {
  Vec3 velocity(50.0f, 0.0f, 0.0f);  // rushing toward a target just ahead
  // At 50 units a second, one frame would cover about 0.83, far past the target at 0.1.
  const Vec3 landed = SmoothDamp(Vec3(0.0f), Vec3(0.1f, 0.0f, 0.0f), velocity, 0.25f, 1 / 60.f);
  EXPECT_EQ(landed, Vec3(0.1f, 0.0f, 0.0f));
  EXPECT_EQ(velocity, Vec3(0.0f));
}

TEST(SmoothDamp, NoFrameTimeChangesNothing) {
  Vec3 velocity(1.5f, -2.0f, 0.25f);
  const Vec3 current(0.1f, 0.2f, 0.3f);
  EXPECT_EQ(SmoothDamp(current, Vec3(7.0f), velocity, 0.25f, 0.0f), current);
  EXPECT_EQ(velocity, Vec3(1.5f, -2.0f, 0.25f));
}

TEST(SmoothDamp, KeptVelocityCarriesTheFollowerAlongAMovingTarget) {
  const float dt = 1 / 60.f, smoothTime = 0.25f;
  const Vec3 targetSpeed(3.0f, 0.0f, -1.0f);
  Vec3 position(0.0f), velocity(0.0f), forgetful(0.0f);
  for (int i = 1; i <= 600; ++i) {
    const Vec3 target = targetSpeed * (i * dt);
    position = SmoothDamp(position, target, velocity, smoothTime, dt);
  }
  // After 600 frames, ten seconds or forty smoothing times, the follower's velocity has to match
  // the target's.
  EXPECT_NEAR(velocity.x, targetSpeed.x, 0.01f);
  EXPECT_NEAR(velocity.z, targetSpeed.z, 0.01f);

  // A follower that starts from rest every frame lags far more: the velocity is the state.
  Vec3 stale(0.0f);
  for (int i = 1; i <= 600; ++i) {
    forgetful = Vec3(0.0f);
    stale = SmoothDamp(stale, targetSpeed * (i * dt), forgetful, smoothTime, dt);
  }
  const Vec3 end = targetSpeed * (600 * dt);
  EXPECT_GT(glm::length(end - stale), 2.0f * glm::length(end - position));
}

}  // namespace
