#pragma once
// Where the benchmark level puts its cubes: a snake of rows W wide, starting at y = 1, so that
// row y = 0 stays empty and every cube touches the one before it.
#include <cstdint>

#include "engine/core/Math.h"

namespace level_bench {

class LevelLayout {
 public:
  explicit LevelLayout(int32_t cubes);  // cubes >= 1

  int32_t Cubes() const { return cubes_; }
  int32_t Width() const { return width_; }  // W = ceil(sqrt(cubes)), cells per row
  int32_t Rows() const { return rows_; }    // R = ceil(cubes / W)
  // Cell of cube `index` (0 <= index < Cubes()), at z = 0: row r = index / W runs left to right
  // when r is even and right to left when it is odd, at y = 1 + r.
  engine::Vec3 Cell(int32_t index) const;
  // The last cube's cell, where the main cube and the preview cube start.
  engine::Vec3 NewestCell() const { return Cell(cubes_ - 1); }

 private:
  int32_t cubes_;
  int32_t width_;
  int32_t rows_;
};

}  // namespace level_bench
