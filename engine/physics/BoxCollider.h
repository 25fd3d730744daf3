#pragma once
// A box-shaped collider, aligned with its object's axes.
#include "engine/physics/Collider.h"

namespace engine {

template <class T>
class TypeRegistration;

class BoxCollider : public Collider {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<BoxCollider> type);

  Vec3 size{1.0f};  // local units, edge lengths along the object's x, y and z; default (1, 1, 1)

  void SetSize(Vec3 localSize);  // takes effect at once

  Aabb Bounds() const override;
  std::unique_ptr<btCollisionShape> MakeShape(Vec3 worldScale) const override;
};

}  // namespace engine
