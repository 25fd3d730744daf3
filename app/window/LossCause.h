#pragma once
// Why the level was lost, in the player's words, as the game says it when it ends the level.
// Only reads; the window says it on the level-over panel.
#include <string>

namespace zelvorn_window {

// A short sentence for the player; "" while the current level is not lost.
std::string LossCause();

}  // namespace zelvorn_window
