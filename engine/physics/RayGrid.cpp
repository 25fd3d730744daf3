/*
 * Files colliders under the grid cells their world boxes touch, then steps a ray through those
 * cells so that it meets nearby colliders first. Place and Remove keep a slot's GridCells in step
 * with the cell map or the oversized list. Walk offers the oversized list first, clips the ray to
 * the occupied range, then visits cells until no later one can matter.
 */
#include "engine/physics/RayGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/PhysicsSlots.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Rounding at cell faces must not end a walk early: a hit counts as "before the cell's exit"
// only when it is clearly before it.
constexpr float kFaceSlack = 1e-4f * RayGrid::kCellSize;

// Cells far enough out that no collider's cell count can overflow on the way; a collider
// reaching past them, or at a coordinate that is not a number, is oversized anyway.
constexpr float kFarthestCell = 1 << 24;

int CellOf(float coordinate) {
  // Floor rather than truncation keeps cells the same size across zero: -0.3 falls in cell -1, not
  // 0.
  const float cell = std::floor(coordinate / RayGrid::kCellSize);
  if (!(cell > -kFarthestCell)) return -static_cast<int>(kFarthestCell);  // NaN too
  return static_cast<int>(std::min(cell, kFarthestCell));
}

}  // namespace

size_t RayGrid::CellHash::operator()(const Cell& c) const {
  return (size_t(uint32_t(c.x)) * 73856093u) ^ (size_t(uint32_t(c.y)) * 19349663u) ^
         (size_t(uint32_t(c.z)) * 83492791u);
}

void RayGrid::ForEachCell(const GridCells& cells, const std::function<void(const Cell&)>& visit) const {
  for (int x = cells.min[0]; x <= cells.max[0]; ++x)
    for (int y = cells.min[1]; y <= cells.max[1]; ++y)
      for (int z = cells.min[2]; z <= cells.max[2]; ++z) visit(Cell{x, y, z});
}

void RayGrid::Place(ColliderSlot& slot, const btVector3& aabbMin, const btVector3& aabbMax) {
  GridCells wanted;
  int64_t count = 1;
  for (int axis = 0; axis < 3; ++axis) {
    wanted.min[axis] = CellOf(aabbMin[axis]);
    wanted.max[axis] = CellOf(aabbMax[axis]);
    // Capped at once, so three long axes cannot overflow the product.
    count = std::min<int64_t>(count * (int64_t(wanted.max[axis]) - wanted.min[axis] + 1), kMaxCells + 1);
  }
  // CellOf sends NaN to the lowest cell, so a box that is all NaN would count as a single cell;
  // the sum catches a NaN in any of the six coordinates.
  wanted.oversized =
      count > kMaxCells || std::isnan(aabbMin[0] + aabbMin[1] + aabbMin[2] + aabbMax[0] + aabbMax[1] + aabbMax[2]);
  GridCells& now = slot.gridCells;
  if (now.placed && now.oversized == wanted.oversized &&
      (wanted.oversized ||
       (std::equal(now.min, now.min + 3, wanted.min) && std::equal(now.max, now.max + 3, wanted.max))))
    return;
  // Remove finds the old entries through the old cells, so it has to run before they are
  // overwritten.
  Remove(slot);
  wanted.placed = true;
  wanted.lastQuery = now.lastQuery;
  now = wanted;
  if (now.oversized) {
    // Raw pointers go in here and in the map, so a slot must keep its address until Remove.
    oversized_.push_back(&slot);
    return;
  }
  ForEachCell(now, [&](const Cell& cell) { cells_[cell].push_back(&slot); });
  for (int axis = 0; axis < 3; ++axis) {
    occupiedMin_[axis] = std::min(occupiedMin_[axis], now.min[axis]);
    occupiedMax_[axis] = std::max(occupiedMax_[axis], now.max[axis]);
  }
}

void RayGrid::Remove(ColliderSlot& slot) {
  GridCells& now = slot.gridCells;
  if (!now.placed) return;
  now.placed = false;
  if (now.oversized) {
    std::erase(oversized_, &slot);
    return;
  }
  ForEachCell(now, [&](const Cell& cell) {
    auto it = cells_.find(cell);
    std::erase(it->second, &slot);
    if (it->second.empty()) cells_.erase(it);
  });
}

void RayGrid::Walk(const btVector3& origin, const btVector3& direction, float maxDistance,
                   const std::function<float(ColliderSlot&)>& offer) {
  ++query_;
  float best = kInfinity;
  auto look = [&](ColliderSlot* slot) {
    if (slot->gridCells.lastQuery == query_) return;
    slot->gridCells.lastQuery = query_;
    best = offer(*slot);
  };
  for (ColliderSlot* slot : oversized_) look(slot);

  // The part of the ray inside the occupied cells.
  float enter = 0.0f, leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = float(occupiedMin_[axis]) * kCellSize, high = float(occupiedMax_[axis] + 1) * kCellSize;
    // A ray parallel to this pair of faces never crosses them: starting outside, it misses the
    // whole range; starting between them, this axis sets no limit.
    if (direction[axis] == 0.0f) {
      if (origin[axis] < low || origin[axis] > high) return;
      continue;
    }
    float near = (low - origin[axis]) / direction[axis], far = (high - origin[axis]) / direction[axis];
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  // An oversized collider hit before the occupied range begins already beats anything in a cell.
  if (enter > leave || best < enter) return;

  // Cell by cell along the ray (Amanatides and Woo).
  const btVector3 start = origin + direction * enter;
  int cell[3], step[3];
  float nextFace[3], faceGap[3];
  for (int axis = 0; axis < 3; ++axis) {
    cell[axis] = CellOf(start[axis]);
    if (direction[axis] == 0.0f) {
      step[axis] = 0;
      nextFace[axis] = faceGap[axis] = kInfinity;
      continue;
    }
    step[axis] = direction[axis] > 0.0f ? 1 : -1;
    const float face = float(cell[axis] + (step[axis] > 0 ? 1 : 0)) * kCellSize;
    // Measured from origin, not start, so it compares directly with best and leave. With origin
    // 0.25 and direction 0.5, the first face is at 0.75 / 0.5 = 1.5 and later ones follow 2 apart.
    nextFace[axis] = (face - origin[axis]) / direction[axis];
    faceGap[axis] = kCellSize / std::abs(direction[axis]);
  }
  for (;;) {
    if (auto it = cells_.find(Cell{cell[0], cell[1], cell[2]}); it != cells_.end())
      for (ColliderSlot* slot : it->second) look(slot);
    const int axis =
        nextFace[0] < nextFace[1] ? (nextFace[0] < nextFace[2] ? 0 : 2) : (nextFace[1] < nextFace[2] ? 1 : 2);
    const float exit = nextFace[axis];
    // A collider spans several cells, so a hit found here may lie in a later one; best ends the
    // walk only once it falls before this cell's exit.
    if (best < exit - kFaceSlack || exit > leave) return;
    cell[axis] += step[axis];
    nextFace[axis] += faceGap[axis];
  }
}

}  // namespace engine
