#pragma once
// One screenful for the terminal: a grid of character cells, each with its colour and emphasis.
// A plain value: the layout builds it, the terminal draws it, tests and captures read its text.
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelvorn_terminal {

// The eight colours every colour terminal has; Default is the terminal's own foreground.
enum class TerminalColor : uint8_t { Default, White, Red, Green, Yellow, Blue, Magenta, Cyan };

struct CellStyle {
  TerminalColor color = TerminalColor::Default;
  bool bold = false;
  bool dim = false;
  bool reverse = false;  // colours swapped: the selected button
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

struct TerminalCell {
  char32_t glyph = U' ';  // one code point, drawn one cell wide
  CellStyle style;
};

class TerminalFrame {
 public:
  // `width` x `height` blank cells; negative sizes count as 0.
  TerminalFrame(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The cell at column `x`, row `y` (0-based from the top left); must be inside the frame.
  const TerminalCell& At(int x, int y) const { return cells_[static_cast<size_t>(y * width_ + x)]; }

  // Writes the UTF-8 `text` rightwards from (x, y), at most `maxCells` cells and never past the
  // frame's edges (cells outside are skipped); returns the cells the text takes, up to
  // `maxCells`, those cut off at the edges included. Bytes that are not UTF-8 show as '?',
  // control characters as blanks.
  int Put(int x, int y, std::string_view text, CellStyle style = {}, int maxCells = INT_MAX);
  void PutGlyph(int x, int y, char32_t glyph, CellStyle style = {});

  // The frame as UTF-8 text: one line a row, trailing blanks dropped, each ended by '\n'.
  std::string Text() const;

 private:
  int width_;
  int height_;
  std::vector<TerminalCell> cells_;
};

// The code points of the UTF-8 `text`; bytes that are not UTF-8 become '?'.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace zelvorn_terminal
