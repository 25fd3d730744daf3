#pragma once
// What the level shows in its play plane (the z plane of the newest cell), cell by cell: read
// from the scene as the window reads it, every visible mesh whose centre lies in that plane,
// named by what it is to the game.
#include <cstdint>
#include <optional>
#include <vector>

#include "app/HopClock.h"

namespace engine {
class Engine;
}

namespace zelvorn_terminal {

// What stands in a cell. Where two share one, the later kind is the one shown.
enum class CellKind : uint8_t { Other, Cube, WinZone, KillZone, Gold, Power, Preview, MainCube };

struct CellMark {
  int32_t x = 0;  // grid cell, world units
  int32_t y = 0;
  CellKind kind = CellKind::Other;
  int32_t power = -1;  // a power pickup's index into the shop's entries; -1 for anything else
  friend bool operator==(const CellMark&, const CellMark&) = default;
};

struct PlayPlane {
  std::optional<int32_t> z;                  // the plane; none while no level is running
  std::vector<CellMark> marks;               // in the scene's order, several per cell possible
  std::optional<CellMark> focus;             // the main cube's cell: the view keeps it in sight
  std::optional<zelvorn_app::HopClock> hop;  // when the preview hops next, if it hops by itself
};

// The running level's play plane, or an empty one (no `z`) without a game controller.
PlayPlane ReadPlayPlane(const engine::Engine& engine);

}  // namespace zelvorn_terminal
