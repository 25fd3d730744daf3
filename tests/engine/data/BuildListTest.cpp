// The build list: checked against its schema, refused with the file and the JSON pointer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/data/AssetLibrary.h"
#include "engine/data/BuildList.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using namespace std::string_literals;

const std::filesystem::path kSchemaFolder = std::filesystem::path(ZELVORN_SOURCE_DIR) / "assets" / "schema";

// The schema is read on the first call and then shared, so a file that cannot be read fails the
// test that asked for it and not program start-up.
const engine::JsonSchema& BuildSchema() {
  static const engine::JsonSchema schema = engine::JsonSchema::FromFile(kSchemaFolder / "build.schema.json");
  return schema;
}

// The text is a std::string because one case carries NUL bytes, which would end a C string early.
// An empty pointer means the whole document: the unknown member is reported on the object that
// holds it, not as "/extra".
struct RefusedList {
  std::string text;
  std::string pointer;
  std::string message;  // a part of the message
};

TEST(BuildListTest, RefusedListsNameTheFileAndThePointer) {
  const RefusedList cases[] = {
      {R"({"scenes": ["scenes/level.json"], "extra": 1})", "", "unknown member \"extra\""},
      {"{\"scenes\": [\"scenes/level.json\"]}\0\0\0"s, "", "a NUL byte"},
      {R"({"scenes": ["scenes/level.json", ""]})", "/scenes/1", "must not be empty"},
      {R"({"scenes": ["scenes/level.json", "scenes/a\u0000b.json"]})", "/scenes/1", "cannot hold a NUL"},
      {R"({"scenes": [1e400]})", "/scenes/0", "too large"},
      {R"({"scenes": "scenes/level.json"})", "/scenes", "expected"},
      {R"({"scenes": ["scenes/level.json",]})", "", "not valid JSON"},
  };
  for (const RefusedList& c : cases) {
    try {
      engine::ParseBuildList(c.text, "assets/build.json", BuildSchema());
      // Reached only when nothing was thrown; an exception of another type is not caught here and
      // fails the test too.
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.File(), "assets/build.json") << c.text;
      EXPECT_EQ(e.Pointer(), c.pointer) << c.text << ": " << e.what();
      EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.text << ": " << e.what();
    }
  }
}

TEST(BuildListTest, EntriesAreSceneFilesInBuildIndexOrder) {
  const auto scenes =
      engine::ParseBuildList(R"({"scenes": ["scenes/./a.json", "scenes/b.json"]})", "build.json", BuildSchema());
  ASSERT_EQ(scenes.size(), 2u);
  // The "./" is gone from the stored path, so differently spelled entries come out in one form.
  EXPECT_EQ(scenes[0], "scenes/a.json");
  EXPECT_EQ(scenes[1], "scenes/b.json");
}

TEST(BuildListTest, TheLibraryLogsARefusedListOnceAndKnowsNoScenes) {
  engine::test::TempFolder assets;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // library looks for it.
  std::ofstream(assets / "build.json") << R"({"scenes": ["scenes/level.json", ""]})";
  engine::AssetLibrary library(assets.Path(), kSchemaFolder / "scene.schema.json");
  // Capturing starts after the library is built, so the one line expected below has to come from
  // the lookups. The first finds the list refused, and the second must answer without logging
  // again.
  engine::LogCapture capture;
  EXPECT_EQ(library.ScenePath(0), nullptr);
  EXPECT_EQ(library.BuildIndexOf("scenes/level.json"), -1);
  ASSERT_EQ(capture.Lines().size(), 1u);
  // Finding the prefix at position 0 means that the line starts with the file and the pointer; the
  // wording after them is left open.
  EXPECT_EQ(capture.Lines()[0].text.rfind((assets / "build.json").string() + ": /scenes/1: ", 0), 0u)
      << capture.Lines()[0].text;
}

}  // namespace
