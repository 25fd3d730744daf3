#pragma once
// Moves a transform's local scale to a target, eased out-quad.
#include "engine/anim/Tween.h"
#include "engine/core/Math.h"

namespace engine {

class ScaleTween : public Tween {
 public:
  ScaleTween(uint64_t id, Transform& target, Vec3 to, float duration);

 protected:
  void Begin(Transform& target) override;
  void Apply(Transform& target, float progress) override;

 private:
  Vec3 from_{1.0f};  // the local scale when the tween started playing
  Vec3 to_;
};

}  // namespace engine
