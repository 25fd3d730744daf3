/*
 * Converts cells to float positions and back. Floats hold every integer exactly only up to
 * 16777216, so larger coordinates may shift.
 */
#include "game/CubePosition.h"

#include "game/GridRounding.h"

namespace Zelvorn {

engine::Vec3 CubePosition::ToPosition() const {
  return engine::Vec3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}

void CubePosition::SetFromPosition(engine::Vec3 position) {
  x = GridRound(position.x);
  y = GridRound(position.y);
  z = GridRound(position.z);
}

}  // namespace Zelvorn
