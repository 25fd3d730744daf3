#pragma once
// Internal to the physics module: the collision shapes that colliders of the same kind and size
// share. Bullet only reads a shape once it is made, so one box serves every cube of a level.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class ShapeCache {
 public:
  // The shape in use that equals `made` (same kind, extents and margin), else `made` itself,
  // shared from now on. Kinds other than boxes and spheres are never shared.
  std::shared_ptr<btCollisionShape> Share(std::unique_ptr<btCollisionShape> made);

 private:
  // The shape's kind, then the bits of its extents and margin: exact, and ordered even for NaN.
  using Key = std::array<uint32_t, 5>;

  void ForgetUnused();

  std::map<Key, std::weak_ptr<btCollisionShape>> shapes_;  // shapes stay owned by the colliders' slots
  size_t sizeAfterForgetting_ = 0;
};

}  // namespace engine
