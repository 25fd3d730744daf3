#pragma once
// A flat polygon that only offers its world bounds (camera margins); it takes no part in the
// simulation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Aabb.h"

namespace engine {

template <class T>
class TypeRegistration;

class PolygonCollider2D : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<PolygonCollider2D> type);

  std::vector<Vec3> points;  // local units, the polygon's corners in order; z is ignored; default none

  // The axis-aligned box of the corners after the object's local-to-world matrix, with z = 0 on
  // both corners. No points: an empty box at the object's origin (z = 0).
  Aabb WorldBounds() const;
};

}  // namespace engine
