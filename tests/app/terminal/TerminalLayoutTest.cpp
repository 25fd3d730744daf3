// The layout step alone: scene state in, a text grid with styles out.
#include <gtest/gtest.h>

#include <sstream>

#include "app/terminal/TerminalLayout.h"

namespace zelvorn_terminal {
namespace {

// Builds small planes of cell marks by hand, runs them through LayOutFrame and checks the drawn
// text and the style of single cells. Plane makes the input, while Rows and GridRows cut the
// frame's text back into strings; colour, dimming and reverse are read through At(column, row),
// which shares its row numbers with Rows. Rows and columns count from 0, and a cell is two columns
// wide. The expected positions depend on one another: moving the box, the margin or the legend
// shifts many of them.
std::vector<std::string> Rows(const TerminalFrame& frame) {
  std::vector<std::string> rows;
  std::istringstream lines(frame.Text());
  for (std::string line; std::getline(lines, line);) rows.push_back(line);
  return rows;
}

// The grid's rows, box sides included, as the frame shows them (the grid box starts at row 1).
std::vector<std::string> GridRows(const TerminalFrame& frame, int cells, int rows) {
  std::vector<std::string> out;
  const std::vector<std::string> all = Rows(frame);
  // Row 1 is the box's top edge, so the cells start at row 2. The width is two columns a cell plus
  // the two sides: 6 cells give 6 * 2 + 2 = 14, which cuts off whatever stands right of the box.
  // The index is unchecked, so the frame must have at least 2 + rows lines.
  for (int row = 2; row < 2 + rows; ++row) out.push_back(all[row].substr(0, cells * kCellColumns + 2));
  return out;
}

// Sets focus to a copy of the main cube's mark: the last one if there are several, empty if there
// is none. The hop clock stays empty, so a test that wants a countdown sets it afterwards.
PlayPlane Plane(std::vector<CellMark> marks) {
  PlayPlane plane{.z = 0, .marks = std::move(marks), .focus = std::nullopt, .hop = std::nullopt};
  for (const CellMark& m : plane.marks)
    if (m.kind == CellKind::MainCube) plane.focus = m;
  return plane;
}

// The main cube is listed before the cube in its cell and still shows, so the kind decides what
// lies on top, not the order of the marks.
TEST(TerminalLayout, EachKindHasItsOwnGlyphsAndColourWithYUpAndTheMainCubeOnTop) {
  const PlayPlane plane = Plane({{0, 1, CellKind::Cube},
                                 {1, 1, CellKind::MainCube},
                                 {1, 1, CellKind::Cube},  // the cube under the main cube
                                 {2, 1, CellKind::Preview},
                                 {3, 1, CellKind::WinZone},
                                 {0, 2, CellKind::Gold},
                                 {1, 2, CellKind::KillZone},
                                 {2, 2, CellKind::Power, 2},  // the shop's third entry
                                 {3, 2, CellKind::Other}});
  const TerminalFrame frame = LayOutFrame(plane, {}, 100, 20, "");
  // One cell of margin around the marks: x -1..4, y 0..3, the top row first.
  EXPECT_EQ(GridRows(frame, 6, 4), (std::vector<std::string>{
                                       "| . . . . . .|",
                                       "| .$$XX!3## .|",
                                       "| .[]@@::** .|",
                                       "| . . . . . .|",
                                   }));
  // The legend takes the second last row, 18 of 20. Its order is its own: the cube is marked first
  // here, yet the main cube is named first.
  EXPECT_EQ(Rows(frame)[18],
            "@@ you  [] cube  :: next cube  XX kill zone  ** win zone  $$ gold  !n power n of the shop  ## other");

  // With the box side and the margin cell before it, cell x starts at column 2 * (x + 1) + 1: x 0
  // gives 3, x 3 gives 9. Rows 2 to 5 hold y 3 down to 0, so y 1 is row 4.
  const std::pair<int, TerminalColor> colours[] = {
      {3, TerminalColor::White}, {5, TerminalColor::Yellow}, {7, TerminalColor::Cyan}, {9, TerminalColor::Green}};
  for (const auto& [column, colour] : colours) EXPECT_EQ(frame.At(column, 4).style.color, colour) << column;
  EXPECT_EQ(frame.At(5, 3).style.color, TerminalColor::Red);
}

// The digit is the tenths left, rounded up and held to 9: 0.31 s is 3.1 tenths and shows 4, 1.2 s
// would be 12 and shows 9. The turn to red lies between 0.29 and 0.31 s and brings reverse with
// it.
TEST(TerminalLayout, ThePreviewCountsDownToItsHopInTenthsAndTurnsRedWhenAboutToGo) {
  struct Case {
    float secondsLeft;
    std::string glyphs;
    TerminalColor colour;
  };
  const Case cases[] = {
      {0.7f, ":7", TerminalColor::Cyan},  // just after a hop at the usual pause
      {1.2f, ":9", TerminalColor::Cyan},  // slow motion: more than one digit can say
      {0.31f, ":4", TerminalColor::Cyan}, {0.29f, ":3", TerminalColor::Red},  // after a paste that left it little
      {0.01f, ":1", TerminalColor::Red},                                      // never 0 before the hop
  };
  for (const Case& c : cases) {
    PlayPlane plane = Plane({{0, 1, CellKind::MainCube}, {1, 1, CellKind::Preview}});
    plane.hop = zelvorn_app::HopClock{c.secondsLeft, 0.7f};
    const TerminalFrame frame = LayOutFrame(plane, {}, 100, 20, "");
    EXPECT_EQ(GridRows(frame, 4, 3)[1], "| .@@" + c.glyphs + " .|") << c.secondsLeft;
    EXPECT_EQ(frame.At(5, 3).style.color, c.colour) << c.secondsLeft;
    EXPECT_EQ(frame.At(5, 3).style.reverse, c.colour == TerminalColor::Red) << c.secondsLeft;
  }
}

TEST(TerminalLayout, TheLegendNamesOnlyKindsTheGridShows) {
  const TerminalFrame frame = LayOutFrame(Plane({{0, 1, CellKind::Cube}, {0, 1, CellKind::MainCube}}), {}, 60, 12, "");
  // Comparing the whole row also pins that Text() leaves no blanks at a row's end, although the
  // terminal is 60 columns wide.
  EXPECT_EQ(Rows(frame)[10], "@@ you") << "the cube is hidden under the main cube";
}

TEST(TerminalLayout, ALevelWiderThanTheRoomIsNeverCutButAsksForTheRoomItNeeds) {
  // A cut grid once hid the win zone at the far end of a level.
  std::vector<CellMark> marks;
  for (int x = 0; x < 40; ++x) marks.push_back({x, 1, x == 0 ? CellKind::MainCube : CellKind::Cube});
  // The win zone shares the last cube's cell and must be drawn over it, or the far end would show
  // cube glyphs.
  marks.push_back({39, 1, CellKind::WinZone});
  const PlayPlane plane = Plane(marks);
  const std::vector<std::string> small = Rows(LayOutFrame(plane, {}, 60, 12, ""));
  // The box takes 42 * 2 + 2 = 86 columns, which leaves 27 of the 113 for the side column and its
  // gap. The 8 rows are one above the box, five for the box with its three rows of cells, the
  // legend and one below it.
  EXPECT_EQ(small[1], "needs 113x8, has 60x12") << "42 cells of two columns, the box and the side column";
  const std::vector<std::string> room = Rows(LayOutFrame(plane, {}, 113, 8, ""));
  EXPECT_EQ(room[3].substr(0, 5), "| .@@");
  // Counting from the row's end works because the view is empty, so no text stands right of the
  // box.
  EXPECT_EQ(room[3].substr(room[3].size() - 5), "** .|") << "the far end is in sight";
}

TEST(TerminalLayout, TheSideColumnGoesBesideOrBelowTheGridAndATinyTerminalSaysWhatItNeeds) {
  const UiView ui{.hud = {{"Level 3", TerminalColor::Default}}, .panels = {}};
  const PlayPlane plane = Plane({{0, 1, CellKind::MainCube}, {5, 1, CellKind::WinZone}});

  const std::vector<std::string> wide = Rows(LayOutFrame(plane, ui, 80, 24, ""));
  EXPECT_EQ(wide[1].substr(0, 17), "+- plane z=0 ----");
  EXPECT_NE(wide[1].find("Level 3"), std::string::npos) << "beside the grid, on its top row";

  // The box is 8 cells or 18 columns wide and the side column needs 27 more, so 30 columns cannot
  // hold both. The box fills rows 1 to 5, which puts the text on row 7.
  const std::vector<std::string> narrow = Rows(LayOutFrame(plane, ui, 30, 24, ""));
  EXPECT_EQ(narrow[1].find("Level 3"), std::string::npos);
  EXPECT_EQ(narrow[7], "Level 3") << "below the grid's box and a blank row";

  const TerminalFrame tiny = LayOutFrame(plane, ui, 20, 6, "");
  EXPECT_EQ(Rows(tiny)[0], "Terminal too small:");
  EXPECT_EQ(Rows(tiny)[1], "needs 45x8, has 20x6");
  const TerminalFrame needed = LayOutFrame(plane, ui, 45, 8, "");
  EXPECT_NE(needed.Text().find("@@"), std::string::npos) << "the size it asks for is enough\n" << needed.Text();
  // One column less fails because 8 rows leave no space to put the side column below the grid
  // instead; with 24 rows, 30 columns were enough.
  EXPECT_NE(LayOutFrame(plane, ui, 44, 8, "").Text().find("too small"), std::string::npos);
  EXPECT_NE(LayOutFrame(plane, ui, 45, 7, "").Text().find("too small"), std::string::npos);
}

TEST(TerminalLayout, TheSideColumnStaysPutAsTheGridGrowsAndALongTextGoesOnOverLines) {
  const std::string hint = "Tap to paste the cube; reach the checkered zone to win the level";
  const UiView ui{.hud = {{"Level 3", TerminalColor::Default}, {hint, TerminalColor::Default}}, .panels = {}};
  std::vector<CellMark> marks = {{0, 1, CellKind::MainCube}};
  // The same view beside a grid of 3 cells and then one of 8: the box grows from 8 to 18 columns,
  // and the label must not move with it.
  const std::vector<std::string> narrow = Rows(LayOutFrame(Plane(marks), ui, 80, 24, ""));
  for (int x = 1; x < 6; ++x) marks.push_back({x, 1, CellKind::Cube});
  const std::vector<std::string> wide = Rows(LayOutFrame(Plane(marks), ui, 80, 24, ""));
  EXPECT_EQ(narrow[1].find("Level 3"), wide[1].find("Level 3")) << narrow[1] << "\n" << wide[1];
  // Were the label missing from both frames, both searches would give npos and agree; x would then
  // lie past every line, shown would stay empty and the last check would fail.
  const size_t x = wide[1].find("Level 3");
  std::string shown;
  for (int row = 2; row < 5; ++row) {
    const std::string& line = wide[static_cast<size_t>(row)];
    // Rows lose their trailing blanks, so a row may end before x, and substr throws when it starts
    // past the end. The added space rejoins words that were parted by a line break.
    if (line.size() > x) shown += line.substr(x) + " ";
  }
  EXPECT_NE(shown.find("reach the checkered zone"), std::string::npos) << shown;
}

TEST(TerminalLayout, APanelShowsItsTitleTextsAndButtonsWithTheSelectionMarked) {
  UiView ui{.hud = {},
            .panels = {{.title = "Shop",
                        .titleColor = TerminalColor::Magenta,
                        .lines = {{"Gold: 20", TerminalColor::Yellow}},
                        .buttons = {{"Buy magnet", "/Canvas/Shop/Buy", true, std::nullopt},
                                    {"Close", "/Canvas/Shop/Close", false, std::nullopt},
                                    {"sound", "/Canvas/Shop/Sound", true, true}}}}};
  // The key letters in the rows below come from this call, so it has to run before the layout.
  AssignHotkeys(ui);
  const PlayPlane plane = Plane({{0, 1, CellKind::MainCube}});
  const TerminalFrame frame = LayOutFrame(plane, ui, 80, 24, "/Canvas/Shop/Sound");
  const std::vector<std::string> rows = Rows(frame);
  const size_t x = rows[1].find("+- Shop -");
  ASSERT_NE(x, std::string::npos) << frame.Text();
  EXPECT_EQ(rows[2].substr(x), "| Gold: 20               |");
  EXPECT_EQ(rows[3].substr(x), "| [B] Buy magnet         |");
  EXPECT_EQ(rows[4].substr(x), "| [ ] Close              |") << "a button that takes no clicks has no key";
  EXPECT_EQ(rows[5].substr(x), "|>[S] sound: on          |");
  EXPECT_EQ(rows[6].substr(x), "+------------------------+");
  // The text is plain ASCII, so an offset in the string is also a column of the frame. In a button
  // row, column + 4 is the closing bracket of the key; column + 20 in row 5 is blank padding past
  // the label.
  const int column = static_cast<int>(x);
  EXPECT_TRUE(frame.At(column + 4, 4).style.dim);
  EXPECT_TRUE(frame.At(column + 4, 5).style.reverse);
  EXPECT_TRUE(frame.At(column + 20, 5).style.reverse) << "the selection bar spans the box";
  EXPECT_FALSE(frame.At(column + 4, 3).style.reverse);
  EXPECT_EQ(frame.At(column + 3, 2).style.color, TerminalColor::Yellow);
  EXPECT_EQ(frame.At(column + 3, 1).style.color, TerminalColor::Magenta) << "the title in its label's colour";
}

}  // namespace
}  // namespace zelvorn_terminal
