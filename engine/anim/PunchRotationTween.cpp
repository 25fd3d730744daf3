/*
 * Computes each step from the rotation stored at the start, not from the current one, so rounding
 * errors do not pile up over frames.
 */
#include "engine/anim/PunchRotationTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"

namespace engine {

PunchRotationTween::PunchRotationTween(uint64_t id, Transform& target, Vec3 punchDegrees, float duration, int vibrato,
                                       float elasticity)
    : Tween(id, target, duration),
      punchDegrees_(punchDegrees),
      swings_(static_cast<float>(std::max(vibrato, 1))),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchRotationTween::Begin(Transform& target) { start_ = target.LocalRotation(); }

void PunchRotationTween::Apply(Transform& target, float progress) {
  if (progress >= 1.0f) {
    target.SetLocalRotation(start_);
    return;
  }
  // With vibrato 2 and elasticity 0.5, progress 0.25 gives sin(π/2) = 1 and so 0.75 of the punch;
  // progress 0.75 gives −1, halved, and so −0.125 of it.
  float swing = std::sin(std::numbers::pi_v<float> * swings_ * progress);
  if (swing < 0.0f) swing *= elasticity_;
  target.SetLocalRotation(start_ * RotationFromEulerDegrees(punchDegrees_ * ((1.0f - progress) * swing)));
}

}  // namespace engine
