#include "engine/physics/PhysicsTypes.h"

#include "engine/data/Registry.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
  Registry& registry = TypeRegistry();
  registry.AddComponent<BoxCollider>("BoxCollider")
      .Field("size", &BoxCollider::size)
      .Field<Vec3>("center", &BoxCollider::center)
      .Field<bool>("isTrigger", &BoxCollider::isTrigger);
  registry.AddComponent<SphereCollider>("SphereCollider")
      .Field("radius", &SphereCollider::radius)
      .Field<Vec3>("center", &SphereCollider::center)
      .Field<bool>("isTrigger", &SphereCollider::isTrigger);
  registry.AddComponent<Body>("Body")
      .Field("mass", &Body::mass)
      .Field("useGravity", &Body::useGravity)
      .Field("isKinematic", &Body::isKinematic)
      .Field("collidesWithBodies", &Body::collidesWithBodies);
  registry.AddComponent<PolygonCollider2D>("PolygonCollider2D").Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
