#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {

// Bullet's default margin rounds the corners of small boxes away; keep it a tenth of the box.
constexpr float kMarginShare = 0.1f;
constexpr float kDefaultMargin = 0.04f;
// Degenerate (flat) boxes confuse the narrowphase; this much thickness is always kept.
constexpr float kThinnestHalfExtent = 1e-4f;

}  // namespace

void BoxCollider::SetSize(Vec3 localSize) {
  size = localSize;
  ShapeChanged();
}

Aabb BoxCollider::Bounds() const {
  const Mat4 toWorld = GetTransform().LocalToWorld();
  Aabb box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const Vec3 world = Vec3(toWorld * glm::vec4(center + sign * size, 1.0f));
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  return box;
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 worldScale) const {
  const Vec3 half = glm::max(glm::abs(size * worldScale) * 0.5f, Vec3(kThinnestHalfExtent));
  auto shape = std::make_unique<btBoxShape>(ToBullet(half));
  shape->setMargin(std::min(kDefaultMargin, kMarginShare * std::min({half.x, half.y, half.z})));
  return shape;
}

void BoxCollider::Describe(TypeRegistration<BoxCollider> type) {
  type.Field("size", &BoxCollider::size)
      .Field<Vec3>("center", &BoxCollider::center)
      .Field<bool>("isTrigger", &BoxCollider::isTrigger);
}

}  // namespace engine
