// The map form in and out: every shipped level survives it, and a broken map names its line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/editor/AsciiMap.h"
#include "app/editor/LevelTemplate.h"
#include "tests/app/editor/ExpectRefused.h"
#include "tests/app/editor/ShippedMaps.h"

namespace {

using namespace zelvorn_editor;
using editor_test::ShippedLevels;

// Checks the map text in both directions against the level files in the source tree. Levels parsed
// from the shipped list must build exactly the committed template text, and a level written out
// and read back must give an equal level and the same text again. The remaining tests use small
// maps typed in place, one well formed and the others broken in one way each. Each test loads or
// types its own input, so they share no state and need no order.
TEST(AsciiMapTest, EveryShippedLevelBuildsItsCommittedTemplateByteForByte) {
  const auto parts = nlohmann::ordered_json::parse(editor_test::Read(editor_test::kParts));
  const std::vector<EditorLevel> levels = ShippedLevels();
  // An empty list would let the loop below pass without comparing anything, so a short list stops
  // the test here.
  ASSERT_GE(levels.size(), 20u);
  for (const EditorLevel& level : levels)
    EXPECT_EQ(TemplateText(BuildLevelTemplate(level, parts)), editor_test::ShippedTemplate(level.number))
        << "level " << level.number;
}

TEST(AsciiMapTest, EveryShippedLevelRoundTripsThroughTheMapForm) {
  for (const EditorLevel& level : ShippedLevels()) {
    const std::string text = WriteAsciiLevel(level);
    std::vector<EditorLevel> back = ReadAsciiLevels(text, "exported");
    ASSERT_EQ(back.size(), 1u) << text;
    back[0].number = level.number;  // a lone block reads as level 1
    EXPECT_EQ(back[0], level) << text;
    EXPECT_EQ(WriteAsciiLevel(back[0]), text);
  }
}

TEST(AsciiMapTest, WritesColumnsPaddedToTheirWidestTokenAndOnlyTheSettingsItHas) {
  const std::string text =
      "level 1  Two rows\n"
      "origin -1 -2\n"
      "countdown 30\n"
      "map\n"
      ".   X  W\n"
      "#L  S  gUA\n"
      "end\n";
  const std::vector<EditorLevel> levels = ReadAsciiLevels(text, "two.txt");
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].title, "Two rows");
  // The origin names the bottom left cell and the last map line is the lowest row. "#L" therefore
  // sits at (-1, -2), and "W", two columns right and one row up, at (1, -1).
  EXPECT_EQ(levels[0].TokenAt({-1, -2}), "#L");
  EXPECT_EQ(levels[0].TokenAt({1, -1}), "W");
  EXPECT_FALSE(levels[0].hop);
  EXPECT_EQ(WriteAsciiLevel(levels[0]), text);
}

TEST(AsciiMapTest, RefusesABrokenMapNamingTheFileAndTheLine) {
  // Text that cannot be parsed is reported by line number, while a rule broken inside a complete
  // map is reported by level and cell. With no origin line the bottom left cell is (0, 1), so the
  // second token of "S Wq" is at (1, 1).
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"origin 0 1\n", "m.txt:1: a setting before the first 'level' line"},
      {"level 1\nspeed 3\n", "m.txt:2: unknown line \"speed 3\""},
      {"level 1\nhop fast\n", "m.txt:2: \"fast\" is not a number"},
      {"level 1\nmap\nS W\n", "m.txt:3: the map of level 1 has no \"end\" line"},
      {"level 1\nmap\nS Wq\nend\n", "m.txt: level 1: unknown letter 'q' in \"Wq\" at (1, 1)"},
      {"level 1\nmap\nS S\nend\n", "m.txt: level 1: two start cells: the start cell is already at (0, 1)"},
      {"level 1\norigin 0 0\nmap\nS W\nend\n", "m.txt: level 1: a cube on row 0 at (0, 0)"},
      {"level 1\nmap\nWS\nend\n", "m.txt: level 1: \"WS\" at (0, 1): a cube letter must come first"},
  };
  for (const auto& c : cases) editor_test::ExpectRefused([&] { ReadAsciiLevels(c.text, "m.txt"); }, c.message);
}

}  // namespace
