#pragma once
// A grid cell: three 32-bit integer coordinates, one world unit apart. Copied on assignment.
#include <cstdint>

#include "engine/core/Math.h"

namespace Zelvorn {

struct CubePosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  CubePosition() = default;
  CubePosition(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}

  // The cell's world position (x, y, z) in floats.
  engine::Vec3 ToPosition() const;
  // Each coordinate becomes the grid rounding (GridRound) of the matching one of `position`.
  void SetFromPosition(engine::Vec3 position);

  friend bool operator==(const CubePosition&, const CubePosition&) = default;
};

}  // namespace Zelvorn
