#pragma once
// The final state of a run: every object with its path, active flag, world position and label
// text, and the stored preferences.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace zelvorn_app {

nlohmann::ordered_json DumpObjects(const engine::Engine& engine);
nlohmann::ordered_json DumpPreferences(engine::Engine& engine);

}  // namespace zelvorn_app
