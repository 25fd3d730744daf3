// The wiring listing of a small scene whose template holds a hook of its own.
#include <gtest/gtest.h>

#include <fstream>

#include "app/SceneWiring.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class SceneWiringTest : public ::testing::Test {
 protected:
  // `file` is relative to `assets`. Its folder is made first because an output stream creates no
  // folders and would fail without a word.
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((assets / file).parent_path());
    std::ofstream(assets / file) << text;
  }
  engine::test::TempFolder temp;
  // Initialized from `temp`, so it has to stay declared after it.
  const fs::path assets = temp.Path();
};

TEST_F(SceneWiringTest, ListsTheHooksOfTheSceneAndOfTheTemplatesItNames) {
  // Two hooks stand in the scene itself, on `Tap` and on `Holder`. The `level` field of `Holder`
  // names the template, and that is the only link to the third hook.
  Write("scenes/s.json", R"({"type": "scene", "name": "S", "objects": [
    {"name": "Canvas", "children": [{"name": "Tap", "components": [{"type": "Button", "fields": {
      "onClick": [{"target": {"first": "GameController"}, "operation": "PasteCube"}]}}]}]},
    {"name": "Holder", "components": [{"type": "LevelSystem", "fields": {
      "level": {"template": "templates/t.json"},
      "onAllLevelsDone": [{"target": {"ref": "/Canvas"}, "operation": "SetActive", "argument": true}]}}]}]})");
  Write("templates/t.json", R"({"type": "template", "object": {"name": "Level", "components": [
    {"type": "Toggle", "fields": {"onChanged": [
      {"target": {"ref": "Level", "component": "Upgrade"}, "operation": "Buy", "argument": 2}]}}]}})");
  const std::vector<zelvorn_app::SceneBinding> bindings = zelvorn_app::SceneWiring(assets, "scenes/s.json");
  // The scene's two hooks come first, in document order, then the template's. The check is an
  // ASSERT because the lines below index up to 2, which would run past the end of a shorter list.
  ASSERT_EQ(bindings.size(), 3u);
  EXPECT_EQ(bindings[0].object, "/Canvas/Tap");
  EXPECT_EQ(bindings[0].component + "." + bindings[0].hook, "Button.onClick");
  EXPECT_EQ(bindings[0].target, "the first GameController");
  EXPECT_EQ(bindings[0].operation, "PasteCube");
  // Arguments are listed as text whatever their JSON type: the boolean here becomes "true", the
  // number 2 below becomes "2".
  EXPECT_EQ(bindings[1].argument, "true");
  EXPECT_EQ(bindings[2].file, "templates/t.json");
  // A target given by reference reads as the path in backticks followed by the component, unlike
  // the "the first ..." form of a target found by type.
  EXPECT_EQ(bindings[2].target, "`Level` Upgrade");
  EXPECT_EQ(bindings[2].argument, "2");
  const std::string page = zelvorn_app::WiringPage("scenes/s.json", bindings);
  // `PasteCube` takes no argument, so the last cell is left blank but still written, which keeps
  // the row at four columns.
  EXPECT_NE(page.find("| `/Canvas/Tap` | Button.onClick | the first GameController → `PasteCube` |  |"), page.npos)
      << page;
  EXPECT_NE(page.find("## templates/t.json"), page.npos);
}

TEST_F(SceneWiringTest, AnUnreadableFileOrABrokenBindingIsNamed) {
  // EXPECT_THROW checks only the type of the exception. The inner catch therefore looks at the
  // message and throws again; without the rethrow the outer check would see no exception and fail.
  EXPECT_THROW(
      {
        try {
          zelvorn_app::SceneWiring(assets, "scenes/missing.json");
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("scenes/missing.json: cannot read the file"), std::string::npos);
          throw;
        }
      },
      std::runtime_error);
  Write("scenes/b.json", R"({"type": "scene", "name": "B", "objects": [{"name": "X", "components": [
    {"type": "Button", "fields": {"onClick": [{"operation": "PasteCube"}]}}]}]})");
  // The failure line is reached only if the call returns, so a broken binding has to stop the
  // listing with an exception rather than be skipped.
  try {
    zelvorn_app::SceneWiring(assets, "scenes/b.json");
    ADD_FAILURE() << "a binding without a target was listed";
  } catch (const std::runtime_error& error) {
    // The message leads to the exact spot: the file, then the path inside its JSON, here the first
    // entry of `onClick` on the first component of the first object, counted from 0.
    EXPECT_NE(
        std::string(error.what()).find("scenes/b.json: /objects/0/components/0/fields/onClick/0: a binding needs"),
        std::string::npos)
        << error.what();
  }
}

}  // namespace
