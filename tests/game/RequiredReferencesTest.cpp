// The references a level cannot play without are checked when its file is loaded, so a level
// that lacks one is refused with the file and the field instead of failing mid-level.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/SceneLoader.h"

namespace {

using nlohmann::json;

// Reads the shipped level from the source tree, and the test damages a copy of it in one way per
// case before handing it to the blueprint loader. The loader has to throw an error whose file,
// JSON pointer and message all match the case. The undamaged level goes through the same loader at
// the end, which shows that the refusals come from the damage and not from the level itself.
json ReadLevel() {
  std::ifstream in(ZELVORN_SOURCE_DIR "/assets/templates/levels/level-1.json");
  return json::parse(in);
}

// Where the level template keeps the controller's and the main cube's fields.
constexpr const char* kController = "/object/components/0";
// Both paths go by position, so inserting or reordering children or components in the level file
// means changing them here.
constexpr const char* kMainCube = "/object/children/3/components/5";

TEST(RequiredReferences, ALevelLackingOneIsRefusedWithTheFileAndThePointer) {
  zelvorn_app::RegisterAllTypes();
  engine::Engine engine;
  const engine::JsonSchema schema = engine::JsonSchema::FromFile(ZELVORN_SOURCE_DIR "/assets/schema/scene.schema.json");
  // Templates that the level refers to are loaded through the engine's own asset library; the
  // lambda keeps a reference to the engine, which outlives it.
  const engine::TemplateLoader loadTemplate = [&](const std::filesystem::path& file) {
    return engine::Assets(engine).Load(file);
  };
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    std::string pointer;
    std::string message;
  };
  // Returns a reference into the level, so the damage changes the JSON that is loaded, not a copy.
  const auto fieldsOf = [](json& level, const char* component) -> json& {
    return level[json::json_pointer(std::string(component) + "/fields")];
  };
  // The pointer depends on the damage. A null field is named itself; a field left out has nothing
  // to point at, so its "fields" object is named; without "fields" the component is.
  const Case cases[] = {
      {"the main cube set to null", [&](json& l) { fieldsOf(l, kController)["cubeManagerBrain"] = nullptr; },
       std::string(kController) + "/fields/cubeManagerBrain",
       "required field \"cubeManagerBrain\" of GameController cannot be null"},
      {"the UI panel left out", [&](json& l) { fieldsOf(l, kController).erase("uiPanel"); },
       std::string(kController) + "/fields", "missing required field \"uiPanel\" of GameController"},
      {"the preview cube left out", [&](json& l) { fieldsOf(l, kController).erase("cubeToPlace"); },
       std::string(kController) + "/fields", "missing required field \"cubeToPlace\" of GameController"},
      {"the praise template set to null", [&](json& l) { fieldsOf(l, kMainCube)["encouragingTextPrefab"] = nullptr; },
       std::string(kMainCube) + "/fields/encouragingTextPrefab",
       "required field \"encouragingTextPrefab\" of MainCubeManager cannot be null"},
      {"the UI panel misspelt, so left out too",
       [&](json& l) {
         // The value moves to the wrong name. That makes two faults, an unknown field and a
         // missing one, and the unknown one is reported.
         json& fields = fieldsOf(l, kController);
         fields["uiPanell"] = fields["uiPanel"];
         fields.erase("uiPanel");
       },
       std::string(kController) + "/fields/uiPanell", "unknown field \"uiPanell\" of GameController"},
      {"a component with no fields at all", [&](json& l) { l[json::json_pointer(kMainCube)].erase("fields"); },
       kMainCube, "missing required field \"encouragingTextInstantiatePosition\" of MainCubeManager"},
  };
  for (const Case& c : cases) {
    // Read afresh for each case, so the damage of one does not carry over to the next.
    json level = ReadLevel();
    c.damage(level);
    try {
      // The path only labels the data, which comes from the JSON passed in; the error must give
      // back this name.
      engine::LoadBlueprintFromJson(level, "templates/levels/damaged.json", schema, loadTemplate);
      // Reached only when nothing was thrown, which would otherwise pass unnoticed.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const engine::DataError& e) {
      EXPECT_EQ(e.File(), "templates/levels/damaged.json") << c.what;
      EXPECT_EQ(e.Pointer(), c.pointer) << c.what;
      EXPECT_EQ(e.Message(), c.message) << c.what;
    }
  }
  EXPECT_NO_THROW(engine::LoadBlueprintFromJson(ReadLevel(), "templates/levels/level-1.json", schema, loadTemplate))
      << "the level as shipped supplies them all";
}

}  // namespace
