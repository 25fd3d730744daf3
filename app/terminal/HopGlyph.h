#pragma once
// The preview cell as a countdown: ':' and the tenths of a second to its next hop (":7" just after
// a hop at 0.7 s, ":9" for 0.9 s or more), in red and reversed once the cell is about to go, so
// a cell the preview reached with a paste reads as leaving before a player could tap it.
#include <string>

#include "app/HopClock.h"
#include "app/terminal/TerminalFrame.h"

namespace zelvorn_terminal {

struct HopGlyph {
  std::string glyphs;  // two characters
  CellStyle style;
};

HopGlyph HopGlyphOf(const zelvorn_app::HopClock& clock);

}  // namespace zelvorn_terminal
