// Template fields that load on first use: the scene checks only their form, the first build
// loads the file and names it, its JSON pointer and where it was named when it is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/OnDemandTemplate.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using nlohmann::json;

// Holds the list of templates under test, which a scene fills through the registered field.
class LevelShelf : public engine::Component {
 public:
  std::vector<engine::OnDemandTemplate> levels;
};

constexpr const char* kListPointer = "/objects/0/components/0/fields/levels";

// An assets folder of its own holding one scene with a shelf, whose list the case sets.
class OnDemand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture's engine already exists at this point. That is early enough, because the type is
    // needed only when a scene is loaded.
    engine::TypeRegistry().AddComponent<LevelShelf>("LevelShelf").Field("levels", &LevelShelf::levels);
  }
  static engine::EngineSettings Settings(const std::filesystem::path& assets) {
    engine::EngineSettings settings;
    settings.assetsFolder = assets;
    // The temporary assets folder has no schema, so the one in the source tree is used.
    settings.schemaFile = ZELVORN_SOURCE_DIR "/assets/schema/scene.schema.json";
    return settings;
  }
  void WriteScene(const json& levels) {
    const json shelf = {{"type", "LevelShelf"}, {"fields", {{"levels", levels}}}};
    WriteFile("scene.json",
              {{"type", "scene"}, {"name", "S"}, {"objects", {{{"name", "Shelf"}, {"components", {shelf}}}}}});
  }
  void WriteFile(const std::string& file, const json& document) {
    std::filesystem::create_directories((assets.Path() / file).parent_path());
    // An output stream does not create folders, so they are made first. The temporary stream
    // closes at the end of the statement, and the file is complete before the engine reads it.
    std::ofstream(assets.Path() / file) << document;
  }
  static json Level(const std::string& name) { return {{"type", "template"}, {"object", {{"name", name}}}}; }
  // Looked up on each call because a rebuilt engine has a new shelf. A scene with the shelf must
  // be loaded, since neither lookup is checked for null.
  LevelShelf& Shelf() { return *engine->Find("/Shelf")->GetComponent<LevelShelf>(); }

  // Must be declared before `engine`: the engine's settings need the path, and members are
  // destroyed in reverse order, so the folder outlasts the engine.
  engine::test::TempFolder assets;
  std::optional<engine::Engine> engine{std::in_place, Settings(assets.Path())};
};

TEST_F(OnDemand, SceneLoadChecksTheFormOnlyAndRefusesAMalformedValue) {
  // Exactly one of `file` and `error` is null in each row, which tells whether the scene should
  // load. The pointer in an error goes as deep as the fault: the field when the list is no array,
  // the entry when its form is wrong, and the entry's member when the file name is empty.
  const struct {
    const char* name;
    json levels;
    const char* file;   // what the first entry names, when the scene loads
    const char* error;  // the one log line, when it is refused
  } cases[] = {
      {"null", json::array({nullptr}), "", nullptr},
      {"a file that does not exist yet", json::array({{{"template", "templates/a.json"}}}), "templates/a.json",
       nullptr},
      {"a roundabout name, normalised", json::array({{{"template", "templates/../templates/./a.json"}}}),
       "templates/a.json", nullptr},
      {"a bare file name", json::array({"templates/a.json"}), nullptr,
       "scene.json: /objects/0/components/0/fields/levels/0: expected a template {\"template\": \"file\"} or null"},
      {"an empty file name", json::array({{{"template", ""}}}), nullptr,
       "scene.json: /objects/0/components/0/fields/levels/0/template: expected a template file name"},
      {"a number for the file", json::array({{{"template", 7}}}), nullptr,
       "scene.json: /objects/0/components/0/fields/levels/0: expected a template {\"template\": \"file\"} or null"},
      {"a second member", json::array({{{"template", "templates/a.json"}, {"ref", "Shelf"}}}), nullptr,
       "scene.json: /objects/0/components/0/fields/levels/0: expected a template {\"template\": \"file\"} or null"},
      {"one template for the list", json{{"template", "templates/a.json"}}, nullptr,
       "scene.json: /objects/0/components/0/fields/levels: expected an array"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteScene(c.levels);
    engine.reset();  // a fresh asset library, which reads the scene anew
    engine.emplace(Settings(assets.Path()));
    // Capture starts once the new engine is up, so the single line expected below can come only
    // from loading the scene.
    engine::LogCapture capture;
    const bool loaded = engine::Scenes(*engine).LoadNow("scene.json");
    if (c.error) {
      EXPECT_FALSE(loaded);
      ASSERT_EQ(capture.Lines().size(), 1u);
      EXPECT_EQ(capture.Lines()[0].text, c.error);
      // A refused scene leaves no shelf to look at.
      continue;
    }
    ASSERT_TRUE(loaded);
    // The message is built only if the check fails, which means there is a first line to read.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
    const auto& levels = Shelf().levels;
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].File(), c.file);
    // Being set means that a file is named, not that it exists: the entry for the missing file
    // counts as set, and only null does not.
    EXPECT_EQ(levels[0].IsSet(), std::string(c.file) != "");
  }
}

TEST_F(OnDemand, TheFirstBuildLoadsTheFileAndNamesWhereARefusedOneWasNamed) {
  // A number where a list belongs. It sits inside a template, so its error has to name both the
  // template file and the place in the scene that named it.
  const json shelf = {{"type", "LevelShelf"}, {"fields", {{"levels", 3}}}};
  const json faultInside = {{"type", "template"}, {"object", {{"name", "B"}, {"components", {shelf}}}}};
  // A row's position is also its number in the file name and its index in the scene's list. The
  // error texts contain both, so moving a row means changing them.
  const struct {
    const char* name;
    std::optional<json> document;  // none: no such file
    const char* error;             // the log line of each try, when refused
  } cases[] = {
      {"a fine template", Level("Fine"), nullptr},
      {"no such file", std::nullopt,
       "scene.json: /objects/0/components/0/fields/levels/1: cannot read the template file \"templates/level-1.json\""},
      {"a fault inside the template", faultInside,
       "templates/level-2.json: /object/components/0/fields/levels: expected an array (template named at scene.json: "
       "/objects/0/components/0/fields/levels/2)"},
      {"a fault the schema finds", json{{"type", "template"}},
       "templates/level-3.json: /: missing member \"object\" (template named at scene.json: "
       "/objects/0/components/0/fields/levels/3)"},
  };
  json levels = json::array();
  for (size_t i = 0; i < std::size(cases); ++i)
    levels.push_back({{"template", "templates/level-" + std::to_string(i) + ".json"}});
  WriteScene(levels);
  {
    engine::LogCapture capture;
    ASSERT_TRUE(engine::Scenes(*engine).LoadNow("scene.json")) << "no level is built with the scene";
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
  }
  // Written after the scene loaded: only a load on first use can see them.
  for (size_t i = 0; i < std::size(cases); ++i)
    if (cases[i].document) WriteFile("templates/level-" + std::to_string(i) + ".json", *cases[i].document);

  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const engine::OnDemandTemplate& level = Shelf().levels[i];
    engine::LogCapture capture;
    const engine::Template built = level.Get();
    if (c.error) {
      EXPECT_FALSE(built.IsSet());
      // Loads() tries the file again. With the Get() above that makes two tries and two log lines,
      // so a refusal is not remembered.
      EXPECT_FALSE(level.Loads());
      ASSERT_EQ(capture.Lines().size(), 2u) << "each try says why";
      EXPECT_EQ(capture.Lines()[0].text, c.error);
      continue;
    }
    ASSERT_TRUE(built.IsSet());
    // Compares pointers: a second read of the file would give another object, even with the same
    // content.
    EXPECT_EQ(level.Get().Get(), built.Get()) << "loaded once";
    EXPECT_EQ(engine::Assets(*engine).Load(level.File()), built.Get()) << "through the asset library's cache";
    const engine::SceneObject* instance = engine::InstantiateUnder(built, engine->Find("/Shelf")->GetTransform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Path(), "/Shelf/Fine");
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
  }
}

TEST_F(OnDemand, LoadingOffTheMainThreadStopsTheProgram) {
  WriteScene(json::array({{{"template", "templates/a.json"}}}));
  WriteFile("templates/a.json", Level("A"));
  ASSERT_TRUE(engine::Scenes(*engine).LoadNow("scene.json"));
  // Copied on the main thread, so that the new thread does nothing but Get().
  const engine::OnDemandTemplate level = Shelf().levels[0];
  // The template file is present and well formed, which leaves the thread as the only reason to
  // stop. The death test runs the statement in a child process, so the test program itself goes
  // on.
  EXPECT_DEATH(std::thread([&] { level.Get(); }).join(), "loaded off the main thread");
}

}  // namespace
