#pragma once
// The positions of the placed cubes, in the order placed, and beside them a hash by grid cell:
// whether a cell is free costs the same at ten cubes as at a hundred thousand.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace Zelvorn {

class OccupiedCells {
 public:
  void Reserve(size_t count);
  // Repeats are kept: a scene may stack two cubes on one cell.
  void Add(engine::Vec3 position);
  // True when a position added lies closer than 1e-5 to `target` (whole world units). Exact for
  // any target: one on the grid asks only its own cell's positions, any other all of them.
  bool Contains(engine::Vec3 target) const;
  const std::vector<engine::Vec3>& Positions() const { return positions_; }

 private:
  using Cell = std::array<int32_t, 3>;  // GridRound of each coordinate
  struct CellHash {
    size_t operator()(const Cell& cell) const;
  };
  static Cell CellOf(engine::Vec3 position);
  static bool Near(engine::Vec3 a, engine::Vec3 b);

  std::vector<engine::Vec3> positions_;
  std::unordered_multimap<Cell, uint32_t, CellHash> byCell_;  // index into positions_
};

}  // namespace Zelvorn
