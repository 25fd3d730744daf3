/*
 * Reduces a polygon's local corners to a world-space box flattened to z = 0, and registers the
 * corner list as a scene field.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"

namespace engine {

namespace {

Vec3 Flat(Vec3 v) { return Vec3(v.x, v.y, 0.0f); }

}  // namespace

Aabb PolygonCollider2D::WorldBounds() const {
  const Mat4 toWorld = GetTransform().LocalToWorld();
  if (points.empty()) {
    const Vec3 origin = Flat(Vec3(toWorld[3]));
    return Aabb{origin, origin};
  }
  // Starts inverted so that the first corner replaces both ends; lowest() is the most negative
  // float, while min() would be a tiny positive one.
  Aabb box{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const Vec3& point : points) {
    const Vec3 world = Vec3(toWorld * glm::vec4(point.x, point.y, 0.0f, 1.0f));
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  return Aabb{Flat(box.min), Flat(box.max)};
}

void PolygonCollider2D::Describe(TypeRegistration<PolygonCollider2D> type) {
  type.Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
