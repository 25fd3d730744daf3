#pragma once
// Why the level was lost, read from what the level shows once it is over: a countdown at zero,
// a spent block budget, the main cube in a kill zone's cell, or else a preview with no free cell.
// Only reads; the window says it on the level-over panel.
#include <string>

namespace engine {
class Engine;
}

namespace zelvorn_app {

// A short sentence for the player; "" while the current level is not lost.
std::string LossCause(const engine::Engine& engine);

}  // namespace zelvorn_app
