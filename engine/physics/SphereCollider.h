#pragma once
// A sphere-shaped collider.
#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeRegistration;

class SphereCollider : public Collider {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<SphereCollider> type);

  float radius = 0.5f;  // local units, scaled by the largest axis of the object's scale; default 0.5

  void SetRadius(float localRadius);  // takes effect at once

  Aabb Bounds() const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;

 private:
  float WorldRadius(Vec3 worldScale) const;
};

}  // namespace engine
