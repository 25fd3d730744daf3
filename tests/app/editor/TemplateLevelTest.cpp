// Templates read back into the editor: every shipped one rebuilds itself, and a file that is not
// a level template is refused naming the file and the object.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/editor/LevelTemplate.h"
#include "app/editor/TemplateLevel.h"
#include "tests/app/editor/ExpectRefused.h"
#include "tests/app/editor/ShippedMaps.h"

namespace {

using namespace zelvorn_editor;

// Reads template JSON back into editor levels. For each shipped level the number, countdown, block
// budget and start cell must match the map list, and building a template from the level read must
// reproduce the original text. The second test damages copies of the first shipped template and
// expects a message that locates the damage.
TEST(TemplateLevelTest, EveryShippedTemplateReadsBackToTheLevelThatBuildsIt) {
  const auto parts = nlohmann::ordered_json::parse(editor_test::Read(editor_test::kParts));
  for (const EditorLevel& shipped : editor_test::ShippedLevels()) {
    const std::string text = editor_test::ShippedTemplate(shipped.number);
    const EditorLevel read = LevelFromTemplate(text, "level.json");
    EXPECT_EQ(read.number, shipped.number);
    EXPECT_EQ(read.countdown, shipped.countdown) << shipped.number;
    EXPECT_EQ(read.blocks, shipped.blocks) << shipped.number;
    EXPECT_EQ(read.StartCell(), shipped.StartCell()) << shipped.number;
    // The rebuilt text covers what the field checks above leave out, such as the contents of the
    // other cells.
    EXPECT_EQ(TemplateText(BuildLevelTemplate(read, parts)), text) << "level " << shipped.number;
  }
}

TEST(TemplateLevelTest, RefusesWhatIsNotALevelTemplateNamingTheFileAndTheObject) {
  // Each copy gets a single edit, so its refusal can be traced to that edit. The indexes rely on
  // the order of objects in this template: child 2 has to be the "Cube Spawner" with a cube as its
  // first child.
  nlohmann::json level = nlohmann::json::parse(editor_test::ShippedTemplate(1));
  nlohmann::json offCell = level, rowZero = level, noSpawner = level;
  offCell["object"]["children"][5]["transform"]["position"] = {1.5, 2, 0};
  rowZero["object"]["children"][2]["children"][0]["transform"]["position"] = {0, 0, 0};
  noSpawner["object"]["children"].erase(2);
  // The name is taken from the template itself, so the expected message follows if that object is
  // renamed.
  const std::string offCellMessage =
      "l.json: /object/children/5: " + offCell["object"]["children"][5]["name"].get<std::string>() +
      " stands off the integer cells";
  // The members are strings that own their text, because dump() returns a temporary and a plain
  // pointer into it would dangle.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"{ not json", "l.json: not JSON"},
      {R"({"type": "scene", "object": {}})", "l.json: not a level template"},
      {R"({"type": "template", "object": {"name": "Crate"}})", "l.json: /object: no GameController"},
      {offCell.dump(), offCellMessage},
      {rowZero.dump(), "l.json: /object/children/2: a cube on row 0 at (0, 0)"},
      {noSpawner.dump(), "l.json: /object/children: no \"Cube Spawner\""},
  };
  for (const auto& c : cases) editor_test::ExpectRefused([&] { LevelFromTemplate(c.text, "l.json"); }, c.message);
}

}  // namespace
