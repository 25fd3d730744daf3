#pragma once
// The magnet power's effect: widens the gold magnet's sphere while the power runs.
#include "engine/core/Component.h"

namespace engine {
class SphereCollider;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class GoldMagnetBrain : public engine::Component {
 public:
  float defaultMagnetRadius = 0.0f;  // local units; what the end restores, whatever the scene began with
  float newMagnetRadius = 0.0f;      // local units, while the power runs
  engine::Ref<engine::SphereCollider> magnetSphereCollider;  // the gold magnet's trigger volume

  static void Describe(engine::TypeRegistration<GoldMagnetBrain> type);

  void WidenMagnet();
  void ResetMagnet();

 private:
  void SetRadius(float radius);
};

}  // namespace Zelvorn
