#pragma once
// The game's own trace events ("hop", "paste", "game_over", ...), stamped with the frame.
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace Zelvorn {

void TraceGameEvent(const engine::Component& from, std::string_view kind, nlohmann::ordered_json fields = {});
// A cell as [x, y, z] integers.
nlohmann::ordered_json CellJson(engine::Vec3 cell);

}  // namespace Zelvorn
