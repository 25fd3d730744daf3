/*
 * Follows the target after each frame: the wanted position is clamped to the padded margin box,
 * then approached smoothly or, with reduced motion, taken at once. OnFirstFrame finds the box and
 * sets the starting position.
 */
#include "presentation/CameraFollow.h"

#include "engine/anim/SmoothDamp.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "presentation/CameraMargins.h"
#include "presentation/ReducedMotion.h"

namespace Zelvorn {

void CameraFollow::OnFirstFrame() {
  margins_ = GetEngine().FindFirstActive<CameraMargins>();
  if (margins_)
    marginsCollider_ = margins_->Object().GetComponent<engine::PolygonCollider2D>();
  else
    engine::LogWarning("Camera margins collider not found!");
  // Placed directly, so play does not open with a pan from the camera's position in the scene.
  if (target) GetTransform().SetPosition(target->Position() + initialOffset);
}

void CameraFollow::OnAfterFrame() {
  // Without a margin collider the camera stays where OnFirstFrame put it.
  if (!target || !margins_ || !marginsCollider_) return;
  engine::Vec3 desired = target->Position() + initialOffset;
  const auto box = marginsCollider_->WorldBounds();
  // Half on each side: a padding of 2 turns -10 to 10 into -11 to 11.
  const float grow = paddingOffset * 0.5f;
  const engine::Vec3 min = box.min - grow;
  const engine::Vec3 max = box.max + grow;
  if (desired.x < min.x)
    desired.x = min.x;
  else if (desired.x > max.x)
    desired.x = max.x;
  if (desired.y < min.y)
    desired.y = min.y;
  else if (desired.y > max.y)
    desired.y = max.y;
  engine::Transform& t = GetTransform();
  // A cut rather than a pan for a player who asked for less motion.
  if (ReducedMotion::On(GetEngine())) {
    t.SetPosition(desired);
    return;
  }
  // smoothVelocity_ carries the motion from one frame to the next and must not be reset in
  // between.
  t.SetPosition(engine::SmoothDamp(t.Position(), desired, smoothVelocity_, smoothTime, GetEngine().GetTime().Delta()));
}

void CameraFollow::Describe(engine::TypeRegistration<CameraFollow> type) {
  type.Field("target", &CameraFollow::target)
      .Field("initialOffset", &CameraFollow::initialOffset)
      .Field("smoothTime", &CameraFollow::smoothTime)
      .Field("paddingOffset", &CameraFollow::paddingOffset);
}

}  // namespace Zelvorn
