#include "app/terminal/TerminalLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/terminal/HopGlyph.h"

namespace zelvorn_terminal {

namespace {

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

// The plane the grid shows, in cells: x and y of its bottom-left cell, and its size.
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

// The lines of the side column, ready to write: HUD texts, then each panel as a box.
struct SideLine {
  enum class Kind { Text, PanelTop, PanelText, Button, PanelBottom } kind = Kind::Text;
  std::string text;
  CellStyle style;
  std::optional<char> hotkey;  // Button
};

using SideBlock = std::vector<SideLine>;

// `text` in lines of at most `width` cells, broken at spaces where it can be; a word longer than a
// line is broken where it must.
std::vector<std::string> Wrap(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::u32string rest = DecodeUtf8(text);
  const auto encode = [](const std::u32string& cells) {
    TerminalFrame row(static_cast<int>(cells.size()), 1);
    for (size_t i = 0; i < cells.size(); ++i) row.PutGlyph(static_cast<int>(i), 0, cells[i], {});
    std::string out = row.Text();
    out.pop_back();  // its line break
    return out;
  };
  while (static_cast<int>(rest.size()) > width && width > 0) {
    size_t cut = rest.rfind(U' ', static_cast<size_t>(width));
    if (cut == std::u32string::npos || cut == 0) cut = static_cast<size_t>(width);
    lines.push_back(encode(rest.substr(0, cut)));
    rest.erase(0, rest[cut] == U' ' ? cut + 1 : cut);
  }
  lines.push_back(encode(rest));
  return lines;
}

void AddWrapped(SideBlock& block, SideLine::Kind kind, const std::string& text, CellStyle style, int width) {
  for (std::string& line : Wrap(text, width)) block.push_back({kind, std::move(line), style, std::nullopt});
}

// The HUD texts, then each panel as a box: blocks that stay whole in a column. Texts wider than
// the column go on over more lines rather than being cut.
std::vector<SideBlock> SideBlocks(const UiView& ui, const UiButton* selected, int width) {
  std::vector<SideBlock> blocks;
  if (!ui.hud.empty()) blocks.emplace_back();
  for (const UiLine& hud : ui.hud)
    AddWrapped(blocks.back(), SideLine::Kind::Text, hud.text, {.color = hud.color, .bold = true}, width);
  for (const UiPanel& panel : ui.panels) {
    SideBlock& lines = blocks.emplace_back();
    lines.push_back({SideLine::Kind::PanelTop,
                     panel.title.empty() ? "Buttons" : panel.title,
                     {.color = panel.titleColor, .bold = true},
                     std::nullopt});
    for (const UiLine& text : panel.lines)
      AddWrapped(lines, SideLine::Kind::PanelText, text.text, {.color = text.color}, width - 4);
    for (const UiButton& button : panel.buttons) {
      std::string label = button.label;
      if (button.isOn) label += *button.isOn ? ": on" : ": off";
      const CellStyle style{.dim = !button.enabled, .reverse = &button == selected};
      lines.push_back({SideLine::Kind::Button, label, style, button.hotkey});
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

int SideWidth(const UiView& ui) {
  int widest = 0;
  for (const UiLine& hud : ui.hud) widest = std::max(widest, Cells(hud.text));
  for (const UiPanel& panel : ui.panels) {
    widest = std::max(widest, Cells(panel.title) + 6);  // box and margins
    for (const UiLine& text : panel.lines) widest = std::max(widest, Cells(text.text) + 4);
    for (const UiButton& button : panel.buttons)
      widest = std::max(widest, Cells(button.label) + 12);  // ">[k] ", ": off"
  }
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
  const std::string z = plane.z ? "z=" + std::to_string(*plane.z) : "no level";
  Box(frame, x, y, width, height, plane.z && Cells("plane " + z) <= width - 6 ? "plane " + z : z, {});
  for (int row = 0; row < window.rows; ++row)
    for (int column = 0; column < window.columns; ++column)
      frame.Put(x + 1 + column * kCellColumns, y + 1 + row, " .", kEmptyCell);
  // Keep the kind shown on top for each cell: later kinds in CellKind win.
  std::vector<int> shown(static_cast<size_t>(window.columns * window.rows), -1);
  std::vector<bool> deadly(shown.size(), false);
  const auto cellOf = [&](const CellMark& m) -> std::optional<size_t> {
    const int64_t column = m.x - window.left;
    const int64_t row = window.bottom + window.rows - 1 - m.y;  // +y is up, rows go down
    if (column < 0 || column >= window.columns || row < 0 || row >= window.rows) return std::nullopt;
    return static_cast<size_t>(row * window.columns + column);
  };
  for (const CellMark& m : plane.marks)
    if (const auto cell = cellOf(m); cell && m.kind == CellKind::KillZone) deadly[*cell] = true;
  for (const CellMark& m : plane.marks) {
    const std::optional<size_t> cell = cellOf(m);
    if (!cell) continue;
    const int column = static_cast<int>(*cell) % window.columns;
    const int row = static_cast<int>(*cell) / window.columns;
    int& top = shown[*cell];
    if (static_cast<int>(m.kind) <= top) continue;
    top = static_cast<int>(m.kind);
    const CellLook look = LookOf(m.kind);
    const int at = x + 1 + column * kCellColumns;
    if (m.kind == CellKind::Preview) {
      // The preview over a kill zone keeps its glyphs but takes the zone's colour, reversed:
      // pasting there loses, and the player must see it before the tap.
      const HopGlyph hop = plane.hop ? HopGlyphOf(*plane.hop) : HopGlyph{std::string(look.glyphs), look.style};
      CellStyle style = hop.style;
      if (deadly[*cell]) style = {.color = LookOf(CellKind::KillZone).style.color, .bold = true, .reverse = true};
      frame.Put(at, y + 1 + row, hop.glyphs, style);
    } else {
      frame.Put(at, y + 1 + row, GlyphsOf(m, look), look.style);
    }
  }
  KindSet kinds = 0;
  for (const int top : shown)
    if (top >= 0) kinds |= Bit(static_cast<CellKind>(top));
  return kinds;
}

// Short lines, so that even a tiny terminal shows most of the message. The keys of the buttons
// on screen still work, so they are listed: a panel too tall to show can still be closed.
TerminalFrame TooSmall(int width, int height, int neededWidth, int neededHeight, const UiView& ui) {
  TerminalFrame frame(width, height);
  std::vector<std::string> lines = {
      "Terminal too small:",
      "needs " + std::to_string(neededWidth) + "x" + std::to_string(neededHeight) + ", has " + std::to_string(width) +
          "x" + std::to_string(height),
      "(columns x rows).",
      "Enlarge it, or q quits.",
  };
  for (const UiButton* button : ui.PressableButtons())
    if (button->hotkey) lines.push_back(std::string(1, *button->hotkey) + ": " + button->label);
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) frame.Put(0, row, lines[row], {.bold = row == 0});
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
  const int sideWidth = SideWidth(ui);
  const std::vector<SideBlock> blocks = SideBlocks(ui, ui.Selection(selectedButton), sideWidth);
  const PlaneBounds bounds = BoundsOf(plane);
  // The whole plane or nothing: a cut grid could hide the win zone or a kill zone.
  const int minColumns = static_cast<int>(bounds.Columns());
  const int minRows = static_cast<int>(bounds.Rows());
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
                    std::max(minRows + kGridChrome, TallestColumn(oneColumn)) + 3, ui);
  }

  TerminalFrame frame(width, height);
  frame.Put(0, 0, std::string(width, ' '), {.reverse = true});
  frame.Put(0, 0, kTitle, {.bold = true, .reverse = true});
  frame.Put(0, height - 1, kHelp, {.dim = true}, width);
  const GridWindow window{bounds.minX, bounds.minY, static_cast<int>(bounds.Columns()),
                          static_cast<int>(bounds.Rows())};
  DrawLegend(frame, DrawGrid(frame, plane, window, 0, 1), 0, height - 2, width);
  const int gridWidth = window.columns * kCellColumns + kGridChrome;
  const std::vector<SideBlock>& side = beside ? besideSide : belowSide;
  // Beside the grid the side columns keep to the right edge, so that they stay put while the
  // grid's width changes with the level's cubes.
  const int sideX = beside ? std::max(gridWidth + kGap, width - ColumnsWidth(side, sideWidth)) : 0;
  const int sideY = beside ? 1 : 1 + window.rows + kGridChrome + kGap;
  for (size_t i = 0; i < side.size(); ++i)
    DrawSide(frame, side[i], sideX + static_cast<int>(i) * (sideWidth + kGap), sideY, sideWidth);
  return frame;
}

}  // namespace zelvorn_terminal
