/*
 * Turns a cell position into a JSON array of three integers, dropping fractions towards zero.
 */
#include "game/CellJson.h"

#include <cstdint>

namespace Zelvorn {

nlohmann::ordered_json CellJson(engine::Vec3 cell) {
  return {static_cast<int64_t>(cell.x), static_cast<int64_t>(cell.y), static_cast<int64_t>(cell.z)};
}

}  // namespace Zelvorn
