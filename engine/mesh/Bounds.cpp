#include "engine/mesh/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Enclosing(std::span<const Vec3> points) {
  if (points.empty()) return {};
  // Starting from a real point, not the zero box, keeps the origin out of boxes that do not reach
  // it.
  Bounds box{points.front(), points.front()};
  for (const Vec3& p : points) {
    box.min = glm::min(box.min, p);
    box.max = glm::max(box.max, p);
  }
  return box;
}

}  // namespace engine
