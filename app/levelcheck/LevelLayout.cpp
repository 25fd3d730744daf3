/*
 * Builds cube boxes around grid cells and tests boxes for overlap.
 */
#include "app/levelcheck/LevelLayout.h"

namespace levelcheck {

namespace {

constexpr float kTouchDepth = 1e-3f;  // the overlap the trigger contacts need before they count

}  // namespace

Box BoxAround(Cell cell, float halfEdge) {
  const float centre[3] = {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)};
  Box box;
  for (int i = 0; i < 3; ++i) {
    box.min[i] = centre[i] - halfEdge;
    box.max[i] = centre[i] + halfEdge;
  }
  return box;
}

bool Overlap(const Box& a, const Box& b) {
  // One axis without enough overlap separates the boxes. With half edge 0.5, cells x = 0 and x = 1
  // give 0.5 - 0.5 = 0, so neighbours do not overlap.
  for (int i = 0; i < 3; ++i)
    if (a.max[i] - b.min[i] <= kTouchDepth || b.max[i] - a.min[i] <= kTouchDepth) return false;
  return true;
}

}  // namespace levelcheck
