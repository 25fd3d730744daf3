#pragma once
// Spins its object at a constant angular speed about an axis of its own (pickups, decorations).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class RotateObject : public engine::Component {
 public:
  engine::Vec3 position{0.0f};  // the rotation axis, in the object's local space; zero: no spin
  float spped = 0.0f;           // degrees per second of scaled time

  void OnFrame() override;

  static void Describe(engine::TypeRegistration<RotateObject> type);
};

}  // namespace Zelvorn
