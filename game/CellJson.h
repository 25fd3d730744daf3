#pragma once
// A grid cell as the game's trace events write it: [x, y, z] integers.
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace Zelvorn {

nlohmann::ordered_json CellJson(engine::Vec3 cell);

}  // namespace Zelvorn
