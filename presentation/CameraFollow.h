#pragma once
// Keeps the camera at a fixed offset from its target, eased there by critically damped smoothing
// and held inside the margin rectangle in x and y; z follows without limit.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeRegistration;
class PolygonCollider2D;
}  // namespace engine

namespace Zelvorn {

class CameraMargins;

class CameraFollow : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<CameraFollow> type);

  engine::Ref<engine::Transform> target;
  engine::Vec3 initialOffset{0.0f};  // camera position relative to the target
  float smoothTime = 0.25f;          // seconds
  float paddingOffset = 0.0f;        // grows the margin box by this on every axis (each face by half)

  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  engine::Vec3 smoothVelocity_{0.0f};
  engine::Ref<CameraMargins> margins_;
  engine::Ref<engine::PolygonCollider2D> marginsCollider_;
};

}  // namespace Zelvorn
