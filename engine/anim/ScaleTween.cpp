#include "engine/anim/ScaleTween.h"

#include "engine/anim/Easing.h"
#include "engine/core/Transform.h"

namespace engine {

ScaleTween::ScaleTween(uint64_t id, Transform& target, Vec3 to, float duration)
    : Tween(id, target, duration), to_(to) {}

void ScaleTween::Begin(Transform& target) { from_ = target.LocalScale(); }

void ScaleTween::Apply(Transform& target, float progress) {
  // The blend at 1 is not always exactly `to_` in floats: the end is set as given.
  target.SetLocalScale(progress >= 1.0f ? to_ : glm::mix(from_, to_, EaseOutQuad(progress)));
}

}  // namespace engine
