#pragma once
// The level as a player sees it on the screen: the cubes under the spawner, the main cube's
// cell, the zones by their tags, the blocks left and the countdown on their panels.
#include "app/levelcheck/LevelLayout.h"

namespace engine {
class Engine;
}
namespace Zelvorn {
class GameController;
}

namespace zelvorn_app {

levelcheck::LevelLayout LayoutOfLiveLevel(const engine::Engine& engine, const Zelvorn::GameController& level);

// The grid cell nearest to a world position.
levelcheck::Cell NearestCell(float x, float y, float z);

}  // namespace zelvorn_app
