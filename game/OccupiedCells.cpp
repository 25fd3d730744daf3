#include "game/OccupiedCells.h"

#include <algorithm>
#include <cmath>

#include "game/GridRounding.h"

namespace Zelvorn {

namespace {

// 1e-5 squared in single precision: closer than this, two positions are the same cell.
constexpr float kSameCellDistanceSquared = 9.9999994e-11f;

// Whole numbers inside the 32-bit range: a position closer than 1e-5 to one of these rounds to
// it on every axis, so its cell holds every position near enough.
bool OnGrid(float value) { return std::nearbyint(value) == value && std::abs(value) < 2.0e9f; }

}  // namespace

size_t OccupiedCells::CellHash::operator()(const Cell& cell) const {
  uint64_t h = 1469598103934665603ull;
  for (int32_t c : cell) h = (h ^ static_cast<uint32_t>(c)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

OccupiedCells::Cell OccupiedCells::CellOf(engine::Vec3 position) {
  return {GridRound(position.x), GridRound(position.y), GridRound(position.z)};
}

bool OccupiedCells::Near(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < kSameCellDistanceSquared;
}

void OccupiedCells::Reserve(size_t count) {
  positions_.reserve(count);
  byCell_.reserve(count);
}

void OccupiedCells::Add(engine::Vec3 position) {
  byCell_.emplace(CellOf(position), static_cast<uint32_t>(positions_.size()));
  positions_.push_back(position);
}

bool OccupiedCells::Contains(engine::Vec3 target) const {
  if (!OnGrid(target.x) || !OnGrid(target.y) || !OnGrid(target.z))
    return std::any_of(positions_.begin(), positions_.end(), [&](engine::Vec3 q) { return Near(q, target); });
  const auto [first, last] = byCell_.equal_range(CellOf(target));
  return std::any_of(first, last, [&](const auto& entry) { return Near(positions_[entry.second], target); });
}

}  // namespace Zelvorn
