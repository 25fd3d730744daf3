#include "app/terminal/TerminalLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/terminal/HopGlyph.h"

namespace zelvorn_terminal {

namespace {

constexpr int kMinGridCells = 6;   // the smallest window on the plane worth playing: cells across ...
constexpr int kMinGridRows = 3;    // ... and rows
constexpr int kMinSideWidth = 26;  // the HUD and panel column, borders included
constexpr int kMaxSideWidth = 44;
constexpr int kGap = 1;  // columns between the grid and the side column
constexpr std::string_view kTitle = " Zelvorn ";
constexpr std::string_view kHelp = "space tap | arrows keys | enter/letter press | tab next | q quit";
constexpr CellStyle kBorder{.dim = true};
constexpr CellStyle kEmptyCell{.dim = true};

int Cells(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

void Box(TerminalFrame& frame, int x, int y, int width, int height, std::string_view title, CellStyle titleStyle) {
  for (int i = 1; i < width - 1; ++i) {
    frame.PutGlyph(x + i, y, U'-', kBorder);
    frame.PutGlyph(x + i, y + height - 1, U'-', kBorder);
  }
  for (int j = 1; j < height - 1; ++j) {
    frame.PutGlyph(x, y + j, U'|', kBorder);
    frame.PutGlyph(x + width - 1, y + j, U'|', kBorder);
  }
  for (const auto& [cx, cy] :
       {std::pair{x, y}, {x + width - 1, y}, {x, y + height - 1}, {x + width - 1, y + height - 1}})
    frame.PutGlyph(cx, cy, U'+', kBorder);
  if (!title.empty()) {
    const int written = frame.Put(x + 2, y, " ", kBorder, width - 4);
    const int text = frame.Put(x + 2 + written, y, title, titleStyle, width - 6);
    frame.Put(x + 2 + written + text, y, " ", kBorder, width - 4 - written - text);
  }
}

// The part of the plane the grid shows, in cells: x and y of its bottom-left cell, and its size.
struct GridWindow {
  int64_t left = 0;
  int64_t bottom = 0;
  int columns = 1;
  int rows = 1;
};

// The cells every mark lies in, one cell of margin around them.
struct PlaneBounds {
  int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  int64_t Columns() const { return maxX - minX + 1; }
  int64_t Rows() const { return maxY - minY + 1; }
};

PlaneBounds BoundsOf(const PlayPlane& plane) {
  PlaneBounds b;
  if (plane.marks.empty()) return b;
  b.minX = b.maxX = plane.marks.front().x;
  b.minY = b.maxY = plane.marks.front().y;
  for (const CellMark& m : plane.marks) {
    b.minX = std::min<int64_t>(b.minX, m.x);
    b.maxX = std::max<int64_t>(b.maxX, m.x);
    b.minY = std::min<int64_t>(b.minY, m.y);
    b.maxY = std::max<int64_t>(b.maxY, m.y);
  }
  return {b.minX - 1, b.maxX + 1, b.minY - 1, b.maxY + 1};
}

// One axis of the window: `size` cells out of [low, high], centred on `focus` where it must cut.
int64_t WindowStart(int64_t low, int64_t high, int size, int64_t focus) {
  if (high - low + 1 <= size) return low;
  return std::clamp<int64_t>(focus - size / 2, low, high - size + 1);
}

GridWindow WindowOn(const PlayPlane& plane, const PlaneBounds& bounds, int maxColumns, int maxRows) {
  GridWindow w;
  w.columns = static_cast<int>(std::min<int64_t>(bounds.Columns(), maxColumns));
  w.rows = static_cast<int>(std::min<int64_t>(bounds.Rows(), maxRows));
  const CellMark focus = plane.focus.value_or(CellMark{});
  w.left = WindowStart(bounds.minX, bounds.maxX, w.columns, focus.x);
  w.bottom = WindowStart(bounds.minY, bounds.maxY, w.rows, focus.y);
  return w;
}

// The lines of the side column, ready to write: HUD texts, then each panel as a box.
struct SideLine {
  enum class Kind { Text, PanelTop, PanelText, Button, PanelBottom } kind = Kind::Text;
  std::string text;
  CellStyle style;
  std::optional<char> hotkey;  // Button
};

using SideBlock = std::vector<SideLine>;

// The HUD texts, then each panel as a box: blocks that stay whole in a column.
std::vector<SideBlock> SideBlocks(const UiView& ui, const UiButton* selected) {
  std::vector<SideBlock> blocks;
  if (!ui.hud.empty()) blocks.emplace_back();
  for (const UiLine& hud : ui.hud)
    blocks.back().push_back({SideLine::Kind::Text, hud.text, {.color = hud.color, .bold = true}, std::nullopt});
  for (const UiPanel& panel : ui.panels) {
    SideBlock& lines = blocks.emplace_back();
    lines.push_back({SideLine::Kind::PanelTop,
                     panel.title.empty() ? "Buttons" : panel.title,
                     {.color = panel.titleColor, .bold = true},
                     std::nullopt});
    for (const UiLine& text : panel.lines)
      lines.push_back({SideLine::Kind::PanelText, text.text, {.color = text.color}, std::nullopt});
    for (const UiButton& button : panel.buttons) {
      std::string label = button.label;
      if (button.isOn) label += *button.isOn ? ": on" : ": off";
      const CellStyle style{.dim = !button.enabled, .reverse = &button == selected};
      lines.push_back({SideLine::Kind::Button, label, style, button.enabled ? HotkeyOf(button) : std::nullopt});
    }
    lines.push_back({SideLine::Kind::PanelBottom, "", {}, std::nullopt});
  }
  return blocks;
}

// The blocks in order, in as few columns of at most `rows` lines as they fill, a blank line
// between two blocks of a column; none when a block alone is taller than `rows`.
std::vector<SideBlock> FlowIntoColumns(const std::vector<SideBlock>& blocks, int rows) {
  std::vector<SideBlock> columns;
  for (const SideBlock& block : blocks) {
    if (static_cast<int>(block.size()) > rows) return {};
    if (columns.empty() || static_cast<int>(columns.back().size() + 1 + block.size()) > rows)
      columns.emplace_back();
    else
      columns.back().push_back({SideLine::Kind::Text, "", {}, std::nullopt});
    columns.back().insert(columns.back().end(), block.begin(), block.end());
  }
  return columns;
}

int TallestColumn(const std::vector<SideBlock>& columns) {
  size_t tallest = 0;
  for (const SideBlock& column : columns) tallest = std::max(tallest, column.size());
  return static_cast<int>(tallest);
}

// Side by side, `sideWidth` columns wide each.
int ColumnsWidth(const std::vector<SideBlock>& columns, int sideWidth) {
  const int count = std::max<int>(1, static_cast<int>(columns.size()));
  return count * sideWidth + (count - 1) * kGap;
}

int SideWidth(const std::vector<SideBlock>& blocks) {
  int widest = 0;
  for (const SideBlock& block : blocks)
    for (const SideLine& line : block) widest = std::max(widest, Cells(line.text) + 8);  // box, "[k] " and margins
  return std::clamp(widest, kMinSideWidth, kMaxSideWidth);
}

void DrawSide(TerminalFrame& frame, const std::vector<SideLine>& lines, int x, int y, int width) {
  int panelTop = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const SideLine& line = lines[i];
    const int row = y + static_cast<int>(i);
    switch (line.kind) {
      case SideLine::Kind::Text:
        frame.Put(x, row, line.text, line.style, width);
        break;
      case SideLine::Kind::PanelTop:
        panelTop = row;
        break;
      case SideLine::Kind::PanelText:
        frame.Put(x + 2, row, line.text, line.style, width - 4);
        break;
      case SideLine::Kind::Button: {
        const std::string key = line.hotkey ? std::string(1, static_cast<char>(std::toupper(*line.hotkey))) : " ";
        const std::string text = (line.style.reverse ? ">[" : " [") + key + "] " + line.text;
        const int written = frame.Put(x + 1, row, text, line.style, width - 2);
        if (line.style.reverse)
          frame.Put(x + 1 + written, row, std::string(width, ' '), line.style, width - 2 - written);
        break;
      }
      case SideLine::Kind::PanelBottom: {
        const SideLine& top = lines[static_cast<size_t>(panelTop - y)];
        Box(frame, x, panelTop, width, row - panelTop + 1, top.text, top.style);
        break;
      }
    }
  }
}

// Kinds in the order the legend lists them.
constexpr CellKind kLegendOrder[] = {CellKind::MainCube, CellKind::Cube, CellKind::Preview, CellKind::KillZone,
                                     CellKind::WinZone,  CellKind::Gold, CellKind::Power,   CellKind::Other};

// Bit per CellKind.
using KindSet = uint32_t;
KindSet Bit(CellKind kind) { return KindSet{1} << static_cast<int>(kind); }

// Names the kinds the grid shows (a kind hidden under another everywhere is left out).
void DrawLegend(TerminalFrame& frame, KindSet shown, int x, int y, int width) {
  int at = 0;
  for (const CellKind kind : kLegendOrder) {
    if (!(shown & Bit(kind))) continue;
    const CellLook look = LookOf(kind);
    const int entry = kCellColumns + 1 + Cells(look.name);
    if (at + entry > width) break;
    frame.Put(x + at, y, look.glyphs, look.style);
    frame.Put(x + at + kCellColumns + 1, y, look.name);
    at += entry + 2;
  }
}

// A power pickup shows which one it is: "!1" for the shop's first entry, and so on.
std::string_view GlyphsOf(const CellMark& mark, const CellLook& look) {
  static constexpr std::string_view kPowerGlyphs[] = {"!1", "!2", "!3", "!4", "!5", "!6", "!7", "!8", "!9"};
  if (mark.kind != CellKind::Power || mark.power < 0 || mark.power >= static_cast<int32_t>(std::size(kPowerGlyphs)))
    return look.glyphs;
  return kPowerGlyphs[mark.power];
}

// Returns the kinds it shows.
KindSet DrawGrid(TerminalFrame& frame, const PlayPlane& plane, const GridWindow& window, int x, int y) {
  const int width = window.columns * kCellColumns + 2;
  const int height = window.rows + 2;
  Box(frame, x, y, width, height, plane.z ? "plane z=" + std::to_string(*plane.z) : "no level", {});
  for (int row = 0; row < window.rows; ++row)
    for (int column = 0; column < window.columns; ++column)
      frame.Put(x + 1 + column * kCellColumns, y + 1 + row, " .", kEmptyCell);
  // Keep the kind shown on top for each cell: later kinds in CellKind win.
  std::vector<int> shown(static_cast<size_t>(window.columns * window.rows), -1);
  for (const CellMark& m : plane.marks) {
    const int64_t column = m.x - window.left;
    const int64_t row = window.bottom + window.rows - 1 - m.y;  // +y is up, rows go down
    if (column < 0 || column >= window.columns || row < 0 || row >= window.rows) continue;
    int& top = shown[static_cast<size_t>(row * window.columns + column)];
    if (static_cast<int>(m.kind) <= top) continue;
    top = static_cast<int>(m.kind);
    const CellLook look = LookOf(m.kind);
    const int at = x + 1 + static_cast<int>(column) * kCellColumns;
    if (m.kind == CellKind::Preview && plane.hop) {
      const HopGlyph hop = HopGlyphOf(*plane.hop);
      frame.Put(at, y + 1 + static_cast<int>(row), hop.glyphs, hop.style);
    } else {
      frame.Put(at, y + 1 + static_cast<int>(row), GlyphsOf(m, look), look.style);
    }
  }
  KindSet kinds = 0;
  for (const int top : shown)
    if (top >= 0) kinds |= Bit(static_cast<CellKind>(top));
  return kinds;
}

// Short lines, so that even a tiny terminal shows most of the message.
TerminalFrame TooSmall(int width, int height, int neededWidth, int neededHeight) {
  TerminalFrame frame(width, height);
  const std::string lines[] = {
      "Terminal too small:",
      "needs " + std::to_string(neededWidth) + "x" + std::to_string(neededHeight) + ", has " + std::to_string(width) +
          "x" + std::to_string(height),
      "(columns x rows).",
      "Enlarge it, or q quits.",
  };
  for (int row = 0; row < static_cast<int>(std::size(lines)); ++row) frame.Put(0, row, lines[row], {.bold = row == 0});
  return frame;
}

}  // namespace

CellLook LookOf(CellKind kind) {
  switch (kind) {
    case CellKind::MainCube:
      return {"@@", {.color = TerminalColor::Yellow, .bold = true}, "you"};
    case CellKind::Preview:
      return {"::", {.color = TerminalColor::Cyan, .bold = true}, "next cube"};
    case CellKind::Power:
      return {"!n", {.color = TerminalColor::Magenta, .bold = true}, "power n of the shop"};
    case CellKind::Gold:
      return {"$$", {.color = TerminalColor::Yellow}, "gold"};
    case CellKind::KillZone:
      return {"XX", {.color = TerminalColor::Red, .bold = true}, "kill zone"};
    case CellKind::WinZone:
      return {"**", {.color = TerminalColor::Green, .bold = true}, "win zone"};
    case CellKind::Cube:
      return {"[]", {.color = TerminalColor::White}, "cube"};
    case CellKind::Other:
      break;
  }
  return {"##", {.color = TerminalColor::Blue}, "other"};
}

TerminalFrame LayOutFrame(const PlayPlane& plane, const UiView& ui, int width, int height,
                          const std::string& selectedButton) {
  const std::vector<SideBlock> blocks = SideBlocks(ui, ui.Selection(selectedButton));
  const int sideWidth = SideWidth(blocks);
  const PlaneBounds bounds = BoundsOf(plane);
  const int minColumns = static_cast<int>(std::min<int64_t>(bounds.Columns(), kMinGridCells));
  const int minRows = static_cast<int>(std::min<int64_t>(bounds.Rows(), kMinGridRows));
  const int body = height - 3;    // between the title row and the legend and help rows
  constexpr int kGridChrome = 2;  // the box's two sides (or top and bottom)

  // Beside: the side columns take the body's height and the grid what width they leave; below:
  // the side columns take the rows the smallest grid leaves, and the grid the rest.
  const std::vector<SideBlock> besideSide = FlowIntoColumns(blocks, body);
  const int besideColumns = (width - ColumnsWidth(besideSide, sideWidth) - kGap - kGridChrome) / kCellColumns;
  const int besideRows = body - kGridChrome;
  const bool beside = (blocks.empty() || !besideSide.empty()) && besideColumns >= minColumns && besideRows >= minRows;
  const std::vector<SideBlock> belowSide = FlowIntoColumns(blocks, body - kGridChrome - kGap - minRows);
  const int belowColumns = (width - kGridChrome) / kCellColumns;
  const int belowRows = body - kGridChrome - kGap - TallestColumn(belowSide);
  const bool below = !beside && (blocks.empty() || !belowSide.empty()) && belowColumns >= minColumns &&
                     belowRows >= minRows && width >= ColumnsWidth(belowSide, sideWidth);
  if (!beside && !below) {
    const std::vector<SideBlock> oneColumn = FlowIntoColumns(blocks, std::numeric_limits<int>::max());
    return TooSmall(width, height, minColumns * kCellColumns + kGridChrome + kGap + sideWidth,
                    std::max(minRows + kGridChrome, TallestColumn(oneColumn)) + 3);
  }

  TerminalFrame frame(width, height);
  frame.Put(0, 0, std::string(width, ' '), {.reverse = true});
  frame.Put(0, 0, kTitle, {.bold = true, .reverse = true});
  frame.Put(0, height - 1, kHelp, {.dim = true}, width);
  const GridWindow window =
      WindowOn(plane, bounds, beside ? besideColumns : belowColumns, beside ? besideRows : belowRows);
  DrawLegend(frame, DrawGrid(frame, plane, window, 0, 1), 0, height - 2, width);
  const int gridWidth = window.columns * kCellColumns + kGridChrome;
  const std::vector<SideBlock>& side = beside ? besideSide : belowSide;
  const int sideX = beside ? gridWidth + kGap : 0;
  const int sideY = beside ? 1 : 1 + window.rows + kGridChrome + kGap;
  for (size_t i = 0; i < side.size(); ++i)
    DrawSide(frame, side[i], sideX + static_cast<int>(i) * (sideWidth + kGap), sideY, sideWidth);
  return frame;
}

}  // namespace zelvorn_terminal
