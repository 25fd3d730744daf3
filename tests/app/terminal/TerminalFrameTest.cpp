// The text grid: writing clipped to its edges, UTF-8 in and out, label colours.
#include <gtest/gtest.h>

#include "app/terminal/TerminalFrame.h"
#include "app/terminal/UiView.h"

namespace zelvorn_terminal {
namespace {

// Writes strings into small grids with Put and reads them back through Text and At, then checks
// how decoded bytes and label colours map to what a terminal can show.
TEST(TerminalFrame, WritesAreCutAtItsEdgesAndReadBackAsUtf8Lines) {
  TerminalFrame frame(6, 3);
  EXPECT_EQ(frame.Put(3, 0, "abcdef"), 6) << "cut at the right edge, but counted";
  EXPECT_EQ(frame.Put(-2, 1, "xyz!"), 4) << "cells left of the frame are skipped but counted";
  // The string decodes to five cells: é, t, é, a space and a check mark. The limit of 4 drops the
  // mark, and Text leaves off the space that then ends the row.
  EXPECT_EQ(frame.Put(0, 2, "\xc3\xa9t\xc3\xa9 \xe2\x9c\x93", {}, 4), 4) << "UTF-8, at most 4 cells";
  frame.Put(0, 5, "out of the frame");
  EXPECT_EQ(frame.Text(), "   abc\nz!\n\xc3\xa9t\xc3\xa9\n");
  EXPECT_EQ(frame.At(0, 2).glyph, U'\u00e9');
}

TEST(TerminalFrame, BytesThatAreNotUtf8AndControlCharactersCannotReachTheTerminal) {
  TerminalFrame frame(8, 1);
  // Eight cells exactly: each bad byte becomes one question mark, the z after the broken lead byte
  // survives, and newline and tab become spaces.
  frame.Put(0, 0, "a\xff\xc3z\nb\tc");
  EXPECT_EQ(frame.Text(), "a??z b c\n");
  EXPECT_EQ(DecodeUtf8("\xe2\x9c"), U"??") << "a sequence cut short";
}

TEST(TerminalFrame, LabelColoursMapToTheNearestTerminalColourAndDarkOnesToTheDefault) {
  const struct {
    float r, g, b;
    TerminalColor expected;
  } cases[] = {
      {1, 1, 1, TerminalColor::White},
      {0.5f, 0.5f, 0.5f, TerminalColor::Default},
      {0.1f, 0.1f, 0.1f, TerminalColor::Default},
      {0.2f, 0.1f, 0.3f, TerminalColor::Default},
      {1, 0, 0, TerminalColor::Red},
      {0, 0.8f, 0, TerminalColor::Green},
      {1, 0.85f, 0.1f, TerminalColor::Yellow},
      {0.1f, 0.2f, 1, TerminalColor::Blue},
      {1, 0, 1, TerminalColor::Magenta},
      {0, 1, 1, TerminalColor::Cyan},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NearestTerminalColor(c.r, c.g, c.b), c.expected) << c.r << " " << c.g << " " << c.b;
}

}  // namespace
}  // namespace zelvorn_terminal
