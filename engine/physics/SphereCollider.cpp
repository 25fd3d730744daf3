/*
 * Derives the sphere's world radius from the object's scale in one place, which both the bounds
 * and the Bullet shape use.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/WorldScale.h"

namespace engine {

void SphereCollider::SetRadius(float localRadius) {
  radius = localRadius;
  // Comes after the assignment because MakeShape reads the radius from the field.
  ShapeChanged();
}

float SphereCollider::WorldRadius(Vec3 worldScale) const {
  const Vec3 scale = glm::abs(worldScale);
  // Signs are dropped, so mirrored objects keep a positive size: radius 0.5 at scale (1, -3, 2)
  // gives 1.5.
  return std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

Aabb SphereCollider::Bounds() const {
  const Mat4 toWorld = GetTransform().LocalToWorld();
  const Vec3 middle = Vec3(toWorld * glm::vec4(center, 1.0f));
  const Vec3 reach(WorldRadius(WorldScale(toWorld)));
  return Aabb{middle - reach, middle + reach};
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 worldScale) const {
  return std::make_unique<btSphereShape>(WorldRadius(worldScale));
}

void SphereCollider::Describe(TypeRegistration<SphereCollider> type) {
  type.Field("radius", &SphereCollider::radius)
      .Field<Vec3>("center", &SphereCollider::center)
      .Field<bool>("isTrigger", &SphereCollider::isTrigger);
}

}  // namespace engine
