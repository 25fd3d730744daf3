#pragma once
// Lays what the scene shows out on a terminal of a given size, as one TerminalFrame: the title on
// the top row, the key help on the bottom row, and between them the play plane's grid in a box
// with a legend under it, and the HUD texts and the panels beside the grid (below it on a narrow
// terminal), flowing into as many columns as the room takes. Nothing is cut: a terminal too small
// for the whole plane and every panel says, instead, what size it needs.
#include <string>
#include <string_view>

#include "app/terminal/PlayPlane.h"
#include "app/terminal/TerminalFrame.h"
#include "app/terminal/UiView.h"

namespace zelvorn_terminal {

// Terminal cells are about twice as tall as wide, so a grid cell takes two columns.
inline constexpr int kCellColumns = 2;

// What a grid cell of each kind shows: two glyphs in a colour. Each kind has glyphs of its own,
// so the grid reads on a terminal without colours too.
struct CellLook {
  std::string_view glyphs;  // kCellColumns characters
  CellStyle style;
  std::string_view name;  // for the legend
};
CellLook LookOf(CellKind kind);

// `selectedButton`: the object path of the button the player has selected (see UiView::Selection).
TerminalFrame LayOutFrame(const PlayPlane& plane, const UiView& ui, int width, int height,
                          const std::string& selectedButton);

}  // namespace zelvorn_terminal
