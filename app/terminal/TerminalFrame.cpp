/*
 * Holds a grid of styled characters, stored row by row, that text is written into. Put decodes
 * UTF-8 to one code point per cell and PutGlyph clips at the edges; Text encodes the grid back to
 * UTF-8.
 */
#include "app/terminal/TerminalFrame.h"

#include <algorithm>

namespace zelvorn_terminal {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = SequenceLength(lead);
    // The mask drops the lead byte's length bits: for length 2 it is 0x1F. The bytes C3 A9 give 3,
    // then 3 << 6 | 0x29 = 0xE9.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    // Checked before the loop reads ahead, so a sequence cut off at the end is not read past the
    // text.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out += valid ? c : U'?';
    // After a bad sequence only one byte is skipped, so decoding can pick up again at the next
    // valid lead.
    i += valid ? static_cast<size_t>(length) : 1;
  }
  return out;
}

TerminalFrame::TerminalFrame(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cells_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

void TerminalFrame::PutGlyph(int x, int y, char32_t glyph, CellStyle style) {
  // Cells outside the frame are ignored, so callers may draw partly off it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  cells_[static_cast<size_t>(y * width_ + x)] = {glyph, style};
}

int TerminalFrame::Put(int x, int y, std::string_view text, CellStyle style, int maxCells) {
  int written = 0;
  for (char32_t c : DecodeUtf8(text)) {
    if (written >= maxCells) break;
    // A control character (a label's line break) would move the terminal's cursor.
    PutGlyph(x + written, y, c < 0x20 || c == 0x7F ? U' ' : c, style);
    ++written;
  }
  // Counts clipped cells too, so it gives the text's advance, not what is visible.
  return written;
}

std::string TerminalFrame::Text() const {
  std::string out;
  for (int y = 0; y < height_; ++y) {
    std::string line;
    for (int x = 0; x < width_; ++x) AppendUtf8(line, At(x, y).glyph);
    // On a blank row the search returns npos, and npos + 1 wraps to 0, which erases the whole
    // line.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace zelvorn_terminal
