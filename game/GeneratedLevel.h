#pragma once
// The levels after the last hand-made one, drawn from their number so that level N is the same
// level for every player. A level is drawn winnable: a path of pastes climbs from the start cube
// to the win zone on the top row, and the kill zones stand only beside it, never on it.
// Its difficulty comes from how many of each step's wrong cells are deadly, the hop interval,
// the spare blocks and the spare seconds, drawn inside the bounds that measured players win
// between a third and a half of the time.
#include <cstdint>
#include <vector>

namespace Zelvorn {

struct GridCell {
  int x = 0;
  int y = 0;
  bool operator==(const GridCell&) const = default;
};

// Where generated levels are drawn: the cells from (minX, minY) to (maxX, maxY), both included.
struct GeneratedGrid {
  int minX = 0, minY = 1, maxX = 0, maxY = 1;
  GridCell start;  // on the bottom row
};

struct GeneratedLevel {
  std::vector<GridCell> path;  // the cells to paste in order, from beside the start; the last is the win cell
  std::vector<GridCell> killZones;
  std::vector<GridCell> gold;
  float hopInterval = 0.7f;  // seconds
  int32_t blocks = 0;        // the budget: paste number `blocks` loses
  float countdown = 0.0f;    // seconds from the first paste
  // The sum over the path's steps of the share of the step's other cells that kill: what a late
  // tap risks. The drawing keeps it inside the bounds that measured players win in the late band.
  double risk = 0.0;
};

// The same number on the same grid gives the same level on every machine.
GeneratedLevel DrawGeneratedLevel(int32_t levelNumber, const GeneratedGrid& grid);

}  // namespace Zelvorn
