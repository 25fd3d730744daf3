#pragma once
// Internal to the physics module: every collider and the body (if any) that the world holds for
// one scene object.
#include <vector>

namespace engine {

struct BodySlot;
struct ColliderSlot;

struct ObjectSlots {
  std::vector<ColliderSlot*> colliders;  // in serial order
  BodySlot* body = nullptr;
};

}  // namespace engine
