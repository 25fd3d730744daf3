/*
 * Moves a point toward a target with a damped spring whose speed is carried from call to call in
 * the caller's `velocity`.
 */
#include "engine/anim/SmoothDamp.h"

#include <algorithm>

namespace engine {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
  // The negated test also catches a NaN time.
  if (!(deltaTime > 0.0f)) return current;
  const float omega = 2.0f / std::max(smoothTime, kMinSmoothTime);
  // A cheap, accurate stand-in for exp(-omega * dt) over the whole useful range.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const Vec3 offset = current - target;
  const Vec3 pull = (velocity + omega * offset) * deltaTime;
  const Vec3 next = target + (offset + pull) * decay;
  // Positive when the new point lies beyond the target: going from 0 to 10 and landing on 11 gives
  // 10 · 1.
  if (glm::dot(target - current, next - target) > 0.0f) {
    velocity = Vec3(0.0f);
    return target;
  }
  velocity = (velocity - omega * pull) * decay;
  return next;
}

}  // namespace engine
