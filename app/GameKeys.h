#pragma once
// The keys a player can press, under the names the game reads them by, as every front end
// (window, terminal, input script) hands them over. The space bar is no key to the game: it taps
// at the centre of the screen, as a click there would.
#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace zelvorn_app {

inline constexpr std::array<std::string_view, 4> kGameKeys = {"up", "down", "left", "right"};
inline constexpr std::string_view kSpaceBar = "space";
inline constexpr engine::Vec2 kSpaceBarTap{0.5f, 0.5f};  // normalised screen point, (0, 0) top left

inline bool IsGameKey(std::string_view name) {
  for (std::string_view key : kGameKeys)
    if (key == name) return true;
  return false;
}

}  // namespace zelvorn_app
