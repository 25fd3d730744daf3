#pragma once
// While the arrow-control panel is shown, the arrow keys press its buttons: a key that goes down
// becomes a click on the shown arrow button of its direction and is not also passed on as a key,
// so the game's arrow-key shortcuts (rebuild the level, add gold) stay out of the way while the
// player steers. With no such button shown, the keys go to the game as they are.
#include "engine/core/FrameInput.h"

namespace engine {
class Engine;
}

namespace zelvorn_app {

void RouteArrowKeys(const engine::Engine& engine, engine::FrameInput& input);

}  // namespace zelvorn_app
