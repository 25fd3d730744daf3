#pragma once
// Swings a transform's local rotation around where it started and brings it back exactly there.
//
// The offset (Euler degrees, applied in the object's own frame) at progress p is
//   punch × (1 − p) × swing(p),  swing(p) = sin(π · vibrato · p),
// with the backswings (swing < 0) scaled by elasticity: `vibrato` swings that die out linearly,
// first toward +punch. Elasticity 1 swings as far past the start as toward the punch, 0 never
// passes the start.
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class PunchRotationTween : public Tween {
 public:
  // `vibrato` below 1 counts as 1; `elasticity` is clamped to 0..1.
  PunchRotationTween(uint64_t id, Transform& target, Vec3 punchDegrees, float duration, int vibrato, float elasticity);

 protected:
  void Begin(Transform& target) override;
  void Apply(Transform& target, float progress) override;

 private:
  Quat start_ = IdentityRotation();  // the local rotation when the tween started playing
  Vec3 punchDegrees_;
  float swings_;
  float elasticity_;
};

}  // namespace engine
