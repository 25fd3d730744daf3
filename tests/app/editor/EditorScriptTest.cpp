// Editor sessions run from script lines: the verdict after every step, the saved template, and
// refused lines that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/editor/EditorError.h"
#include "app/editor/EditorScript.h"
#include "tests/app/editor/ShippedMaps.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvorn_editor;

// Feeds script text to an editor session and compares the output lines, the refusals, the
// resulting level and the files written. Run passes the same session to RunScript on each call, so
// a later script in a test continues from the level and the undo history that earlier ones left,
// while errors_ holds the refusals of the latest call alone. Each test works in a folder named
// after itself, which is emptied before the test and removed after it. Expected contents come from
// the shipped maps and templates or are spelled out in the test.
class EditorScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("editor-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // TearDown does not run when a test process is killed, so files from such a run are cleared
    // here before they can mix with new ones.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The output lines of the script, and its refusals in `errors`.
  std::string Run(const std::string& script, int expectedExit = 0) {
    std::istringstream in(script);
    std::ostringstream out, err;
    // EXPECT_EQ is needed here because the ASSERT macros return without a value, which does not
    // compile in a function returning a string. On a mismatch the refusals are printed, and the
    // caller still gets the output.
    EXPECT_EQ(RunScript(in, "s.txt", session_, checker_, out, err), expectedExit) << err.str();
    errors_ = err.str();
    return out.str();
  }

  fs::path folder_;
  LevelChecker checker_{editor_test::kSource / "assets", editor_test::kSource / "assets/schema/scene.schema.json",
                        editor_test::kParts};
  EditorSession session_;
  std::string errors_;
};

// The script lines that draw `level` cell by cell, as an author would from an empty plane.
std::string DrawingOf(const EditorLevel& level) {
  // Lookup goes through at(), which throws for a letter not listed, so a map letter added later
  // fails the test instead of leaving a cell undrawn.
  const std::map<char, const char*> kinds{{'#', "cube"},       {'S', "start"},      {'X', "kill"},
                                          {'W', "win"},        {'g', "gold"},       {'M', "magnet"},
                                          {'U', "multiplier"}, {'L', "slowmotion"}, {'A', "arrows"}};
  std::ostringstream script;
  script << "set number " << level.number << '\n';
  if (level.hop) script << "set hop " << *level.hop << '\n';
  if (level.countdown) script << "set countdown " << *level.countdown << '\n';
  if (level.blocks) script << "set blocks " << *level.blocks << '\n';
  // The key holds the row first and the column second, while "place" takes X before Y, hence the
  // swap. A token with several letters becomes one line per letter on the same cell: "gM" at (1,
  // 2) gives "place gold 1 2" and then "place magnet 1 2".
  for (const auto& [key, token] : level.tokens)
    for (char letter : token) script << "place " << kinds.at(letter) << ' ' << key.second << ' ' << key.first << '\n';
  return script.str();
}

TEST_F(EditorScriptTest, DrawingEveryShippedLevelFromScratchSavesTheShippedTemplate) {
  for (const EditorLevel& level : editor_test::ShippedLevels()) {
    // Starting over with a new session gives each level an empty plane; otherwise the cells and
    // settings of the level drawn before would end up in its template.
    session_ = EditorSession{};
    const fs::path saved = folder_ / ("level-" + std::to_string(level.number) + ".json");
    const std::string out = Run(DrawingOf(level) + "save " + saved.string() + "\ncheck\n");
    // The comparison is on the whole file text, so formatting and object order count as well as
    // the level's contents.
    EXPECT_EQ(editor_test::Read(saved), editor_test::ShippedTemplate(level.number)) << "level " << level.number;
    EXPECT_NE(out.find("winnable in"), std::string::npos) << out;
    EXPECT_FALSE(session_.Unsaved());
  }
}

TEST_F(EditorScriptTest, GivesTheVerdictAfterEveryStepAndUndoRedoRestoreIt) {
  // Verdicts are numbered by script line. The ";" line counts but prints nothing, which is why the
  // output goes from 2 to 4.
  const std::string out =
      Run("place start 0 1\n"
          "place win 3 1\n"
          "; a budget too small for the only way\n"
          "set blocks 2\n"
          "undo\n"
          "redo\n"
          "set blocks 4\n"
          "place kill 2 1\n"
          "move 3 1 3 2\n"
          "set blocks 5\n");
  // Paste N of a budget of N loses, so 3 pastes need a budget of 4 and then leave 0 to spare. The
  // kill zone on (2, 1) blocks the straight way and the detour through row 2 takes 5 pastes.
  // Moving the win zone to (3, 2) cuts that to 4, still one too many for a budget of 4, until the
  // last line raises it to 5.
  EXPECT_EQ(out,
            "1: not playable yet: no win zone: place one with \"place win X Y\"\n"
            "2: winnable in 3 pastes; path (1, 1) (2, 1) (3, 1)\n"
            "4: cannot be won: the shortest winning path needs 3 pastes, but the block budget of 2 loses at paste 2; "
            "the shortest path (1, 1) (2, 1) (3, 1)\n"
            "5: winnable in 3 pastes; path (1, 1) (2, 1) (3, 1)\n"
            "6: cannot be won: the shortest winning path needs 3 pastes, but the block budget of 2 loses at paste 2; "
            "the shortest path (1, 1) (2, 1) (3, 1)\n"
            "7: winnable in 3 pastes, 0 blocks to spare; path (1, 1) (2, 1) (3, 1)\n"
            "8: cannot be won: the shortest winning path needs 5 pastes, but the block budget of 4 loses at paste 4; "
            "the shortest path (1, 1) (1, 2) (2, 2) (3, 2) (3, 1)\n"
            "9: cannot be won: the shortest winning path needs 4 pastes, but the block budget of 4 loses at paste 4; "
            "the shortest path (1, 1) (1, 2) (2, 2) (3, 2)\n"
            "10: winnable in 4 pastes, 0 blocks to spare; path (1, 1) (1, 2) (2, 2) (3, 2)\n");
}

TEST_F(EditorScriptTest, ARefusedLineSaysWhyAndChangesNeitherTheLevelNorItsHistory) {
  // The cube goes in last because it is the change that the single undo at the end of the test
  // must take back.
  Run("place start 0 1\nplace win 3 1\nplace cube -1 1\n");
  // This is a copy rather than a reference, so it keeps the old state for comparison whatever the
  // lines below do to the session.
  const EditorLevel before = session_.Level();
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"place kill 65 1", "s.txt:1: error: the cell (65, 1) is off the plane"},
      {"place start 2 2", "two start cells: the start cell is already at (0, 1)"},
      {"place cube 2 0", "a cube on row 0 at (2, 0)"},
      {"move -1 1 4 0", "a cube on row 0 at (4, 0)"},
      {"move -1 1 3 1", "the cell (3, 1) is taken by \"W\""},
      {"place win 3 1", "the cell (3, 1) already holds 'W'"},
      {"place lava 1 1", "unknown kind \"lava\""},
      {"place kill one 1", "\"one\" is not a whole number"},
      {"erase 5 5", "the cell (5, 5) is empty"},
      {"set countdown -3", "\"-3\" is not a number of seconds above 0"},
      {"set blocks 0", "a block budget needs at least 1 block"},
      {"set speed 3", "unknown setting \"speed\""},
      {"import " + (folder_ / "missing.txt").string(), "missing.txt"},
      {"save " + (folder_ / "no/such/folder/level.json").string(), "level.json"},
      {"jump", "unknown action \"jump\""},
  };
  for (const auto& c : cases) {
    Run(c.line + "\n", 1);
    EXPECT_NE(errors_.find(c.message), std::string::npos) << c.line << " gave: " << errors_;
    EXPECT_EQ(session_.Level(), before) << c.line;
  }
  session_.Undo();  // the history still ends with the last accepted change
  // Had a refused line entered the history, this undo would have used up that entry and the cube
  // would still stand on (-1, 1).
  EXPECT_EQ(session_.Level().TokenAt({-1, 1}), ".");
  EXPECT_EQ(session_.Level().TokenAt({3, 1}), "W");
}

TEST_F(EditorScriptTest, SavingOverATemplateKeepsTheOldOneAsBackup) {
  const fs::path file = folder_ / "mine.json";
  Run("place start 0 1\nplace win 2 1\nsave " + file.string() + "\n");
  const std::string first = editor_test::Read(file);
  // The session carries on from the first save, so this file holds both win zones and must differ
  // from the first one.
  Run("place win 0 3\nsave " + file.string() + "\n");
  EXPECT_EQ(editor_test::Read(fs::path(file.string() + ".bak")), first);
  EXPECT_NE(editor_test::Read(file), first);
  EXPECT_NE(editor_test::Read(file).find("\"Win Zone 1\""), std::string::npos);
  // A level the game cannot play is not saved over a good file.
  Run("erase 0 1\nsave " + file.string() + "\n", 1);
  EXPECT_NE(errors_.find("no start cell"), std::string::npos) << errors_;
  EXPECT_NE(editor_test::Read(file).find("\"Win Zone 1\""), std::string::npos);
  // The erase was accepted and only the save was refused, so the session still differs from the
  // file on disk.
  EXPECT_TRUE(session_.Unsaved());
}

TEST_F(EditorScriptTest, ExportedMapImportsBackAsTheSameLevel) {
  const fs::path map = folder_ / "mine.txt";
  // The occupied cells span x from -1 to 2 and y from -1 to 2, which gives the origin -1 -1 and a
  // map of four by four. Gold and magnet share (1, 2), so they are written as one token "gM", and
  // that column is padded to two characters.
  Run("set title A short hop\nset countdown 12.5\nplace cube -1 2\nplace start 0 2\nplace gold 1 2\nplace magnet 1 2\n"
      "place win 2 -1\nexport " +
      map.string() + "\n");
  const EditorLevel drawn = session_.Level();
  // Clearing the session before the import means that the level compared below can only have come
  // from the file.
  Run("new\nimport " + map.string() + "\n");
  EXPECT_EQ(session_.Level(), drawn);
  EXPECT_EQ(editor_test::Read(map),
            "level 1  A short hop\n"
            "origin -1 -1\n"
            "countdown 12.5\n"
            "map\n"
            "#  S  gM  .\n"
            ".  .  .   .\n"
            ".  .  .   .\n"
            ".  .  .   W\n"
            "end\n");
}

TEST_F(EditorScriptTest, AppendingJoinsTheLevelListAfterItsLastLevelAndKeepsTheRest) {
  const fs::path list = folder_ / "levels.txt";
  const std::string shipped = editor_test::Read(editor_test::kMaps);
  // Appending works on a copy, so the level list in the source tree stays as it is.
  fs::copy_file(editor_test::kMaps, list);
  const size_t count = editor_test::ShippedLevels().size();
  const std::string out = Run("place start 0 1\nplace win 1 2\nappend " + list.string() + "\n");
  EXPECT_NE(out.find("appended level " + std::to_string(count + 1)), std::string::npos) << out;
  const std::string text = editor_test::Read(list);
  // Comparing the raw text of the old part catches changed comments or spacing, which comparing
  // parsed levels could miss.
  EXPECT_EQ(text.substr(0, shipped.size()), shipped);
  const std::vector<EditorLevel> levels = ReadAsciiLevels(text, list.string());
  ASSERT_EQ(levels.size(), count + 1);
  EXPECT_EQ(levels.back(), session_.Level());
  EXPECT_EQ(editor_test::Read(fs::path(list.string() + ".bak")), shipped);

  Run("erase 1 2\nappend " + list.string() + "\n", 1);  // no win zone: the list is left alone
  EXPECT_NE(errors_.find("no win zone"), std::string::npos) << errors_;
  EXPECT_EQ(editor_test::Read(list), text);
}

}  // namespace
