#pragma once
// What a level is to someone planning pastes: the taken cells, the newest one, the zones the
// main cube must reach or avoid, and the limits of the level's modes. Plain values, read from a
// template by `zelvorn check` and from the live scene by the autoplay bot.
#include <compare>
#include <optional>
#include <vector>

namespace levelcheck {

// A grid cell: integer coordinates, one unit apart.
struct Cell {
  int x = 0;
  int y = 0;
  int z = 0;
  auto operator<=>(const Cell&) const = default;
};

// An axis-aligned box in world units: a zone's collider, or the main cube's trigger around a cell.
struct Box {
  float min[3] = {0.0f, 0.0f, 0.0f};
  float max[3] = {0.0f, 0.0f, 0.0f};
};

// The main cube's trigger box standing on `cell`; `halfEdge` in world units.
Box BoxAround(Cell cell, float halfEdge);
// True when the two boxes overlap by more than a hair: face-touching neighbours do not count,
// as the physics does not report them.
bool Overlap(const Box& a, const Box& b);

struct LevelLayout {
  std::vector<Cell> taken;        // every cell a cube stands on (the initial cubes, then the pasted ones)
  Cell newest;                    // the newest cube's cell: the main cube's, and the preview's centre
  float mainCubeHalfEdge = 0.5f;  // half the edge of the main cube's trigger box, world units
  std::vector<Box> killZones;
  std::vector<Box> winZones;
  // Blocks left when a budget is in force: the paste that uses the last one loses.
  std::optional<int> blocksLeft;
  // Seconds left on the countdown, when the level has one; it starts with the first paste
  // unless `countdownRunning`.
  std::optional<float> secondsLeft;
  bool countdownRunning = false;
  float hopInterval = 0.7f;  // seconds between two hops of the preview cube
  bool hasPasted = false;    // from now on a blocked preview cube loses
};

}  // namespace levelcheck
