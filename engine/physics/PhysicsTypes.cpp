/*
 * Enters the physics components in the shared type registry by name, passing what AddComponent
 * returns to the type's own Describe, so a further component needs its own line in this function.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Registry.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
  Registry& registry = TypeRegistry();
  BoxCollider::Describe(registry.AddComponent<BoxCollider>("BoxCollider"));
  SphereCollider::Describe(registry.AddComponent<SphereCollider>("SphereCollider"));
  Body::Describe(registry.AddComponent<Body>("Body"));
  PolygonCollider2D::Describe(registry.AddComponent<PolygonCollider2D>("PolygonCollider2D"));
}

}  // namespace engine
