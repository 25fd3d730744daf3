#include "engine/physics/ShapeCache.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <bit>
#include <optional>

namespace engine {

namespace {

std::optional<std::array<uint32_t, 5>> KeyOf(const btCollisionShape& shape) {
  btVector3 extents;
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
    extents = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
  else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    extents = btVector3(static_cast<const btSphereShape&>(shape).getRadius(), 0, 0);
  else
    return std::nullopt;
  return std::array<uint32_t, 5>{static_cast<uint32_t>(shape.getShapeType()), std::bit_cast<uint32_t>(extents.x()),
                                 std::bit_cast<uint32_t>(extents.y()), std::bit_cast<uint32_t>(extents.z()),
                                 std::bit_cast<uint32_t>(shape.getMargin())};
}

}  // namespace

std::shared_ptr<btCollisionShape> ShapeCache::Share(std::unique_ptr<btCollisionShape> made) {
  const std::optional<Key> key = KeyOf(*made);
  if (!key) return made;
  std::weak_ptr<btCollisionShape>& entry = shapes_[*key];
  if (std::shared_ptr<btCollisionShape> shared = entry.lock()) return shared;
  std::shared_ptr<btCollisionShape> shared = std::move(made);
  entry = shared;
  ForgetUnused();
  return shared;
}

// Sizes come and go as objects are scaled; forgetting the unused ones whenever the map has doubled
// keeps it within twice the shapes in use, at a constant cost per new shape.
void ShapeCache::ForgetUnused() {
  if (shapes_.size() < 2 * sizeAfterForgetting_ + 16) return;
  std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
  sizeAfterForgetting_ = shapes_.size();
}

}  // namespace engine
