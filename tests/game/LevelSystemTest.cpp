// The level list on a scene of its own with three one-object templates: which level is shown,
// what is read and stored, the wrap after the last level and the random order.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "game/LevelSystem.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using nlohmann::json;

// Each test writes a scene and its level templates as JSON into a temporary folder, loads the
// scene through the real loader and reads the outcome from the object tree, the label and the
// preferences. Stored values have to be in place before the load, because the first level is
// spawned while the scene is created. After that a test drives the list by calling it directly or
// by sending a right arrow with a frame. With three levels the valid indices are 0 to 2, and 3 is
// the first that wraps.
constexpr int kLevels = 3;

// One scene per object, so a table of cases can build one for each case.
struct LevelScene {
  // `stored`: the index and the random flag as a previous launch left them, if any.
  void Load(bool initializeOnStart, bool randomize, int32_t sceneIndex, std::optional<int32_t> storedIndex,
            std::optional<int32_t> storedRandom = std::nullopt) {
    WriteScene(initializeOnStart, randomize, sceneIndex, storedIndex, storedRandom);
    // Fatal checks need a function that returns nothing, which is why the list is handed over
    // through the member and not as a result.
    ASSERT_TRUE(engine::Scenes(engine).LoadNow(SceneFile()));
    levels = Zelvorn::LevelSystem::Instance();
    ASSERT_NE(levels, nullptr);
  }
  // Kept apart from Load so that a test can damage a level file or add an object between writing
  // and loading.
  void WriteScene(bool initializeOnStart, bool randomize, int32_t sceneIndex, std::optional<int32_t> storedIndex,
                  std::optional<int32_t> storedRandom = std::nullopt) {
    zelvorn_app::RegisterAllTypes();
    json levelTemplates = json::array();
    for (int i = 0; i < kLevels; ++i) {
      const auto file = LevelFile(i);
      // The stream is a temporary, so the file is flushed and closed at the end of the statement,
      // before anything loads it. The root's name, L0 to L2, is how a test later tells which
      // template was spawned.
      std::ofstream(file) << json{{"type", "template"}, {"object", {{"name", "L" + std::to_string(i)}}}};
      levelTemplates.push_back({{"template", file.string()}});
    }
    // The holder and the label are referred to by object name. The object carrying this component
    // is third in the scene, which is where the "/objects/2" in the expected refusal text comes
    // from.
    const json levelSystem = {{"type", "LevelSystem"},
                              {"fields",
                               {{"initializeOnStart", initializeOnStart},
                                {"randomizeLevelsAfterLastLevel", randomize},
                                {"instantiateInParent", {{"ref", "Holder"}}},
                                {"levelPrefabs", levelTemplates},
                                {"currentLeveltext", {{"ref", "Label"}}},
                                {"currentLevelIndex", sceneIndex}}}};
    const json scene = {{"type", "scene"},
                        {"name", "Levels"},
                        {"objects",
                         {{{"name", "Holder"}},
                          {{"name", "Label"}, {"components", {{{"type", "TextLabel"}}}}},
                          {{"name", "Levels"}, {"components", {levelSystem}}}}}};
    std::ofstream(SceneFile()) << scene;
    // Without a value the key stays absent, which is how a first run looks; storing a 0 would be a
    // different case.
    if (storedIndex) Prefs().SetInt("Levels_Levels_System", *storedIndex);
    if (storedRandom) Prefs().SetInt("Random_bool_LS", *storedRandom);
  }
  std::filesystem::path SceneFile() const { return folder.Path() / "scene.json"; }
  std::filesystem::path LevelFile(int level) const {
    return folder.Path() / ("level-" + std::to_string(level) + ".json");
  }
  // A level whose root sets a field its type does not have.
  void BreakLevel(int level) const {
    // Overwrites the template file, so it has to come after WriteScene, which would otherwise put
    // the good one back.
    std::ofstream(LevelFile(level)) << json{
        {"type", "template"},
        {"object", {{"name", "Bad"}, {"components", {{{"type", "TextLabel"}, {"fields", {{"txt", 1}}}}}}}}};
  }
  engine::Preferences& Prefs() { return engine.StoredPreferences(); }
  void Frame(bool rightArrow = false) {
    // The key is queued before the frame runs, so that same frame sees the press.
    if (rightArrow) engine.PendingInput().keysDown.push_back("right");
    engine.Frame(1.0f / 60.0f);
  }
  // The names of the level instances under the holder, in order.
  std::string Shown() const {
    // Each name is followed by a space and all children are listed, so comparing with "L0 " also
    // proves that exactly one level is there; a leftover would show up as a second name.
    std::string names;
    for (const auto& child : engine.Find("/Holder")->Children()) names += child->Name() + " ";
    return names;
  }
  std::string Label() const { return engine.Find("/Label")->GetComponent<engine::TextLabel>()->Text(); }

  // Declared before the engine and so destroyed after it: the files outlast everything that was
  // loaded from them.
  engine::test::TempFolder folder;
  engine::Engine engine;
  // Filled in by Load; stays null when a test only writes the scene.
  Zelvorn::LevelSystem* levels = nullptr;
};

// The last two rows store 3 and 7 against a count of 3, and both start over at L0. In the final
// row the scene's own index is 2, which shows that the wrap goes to the first level and not back
// to the scene's index.
TEST(LevelList, SequentialStartShowsTheStoredLevelAndWrapsPastTheLast) {
  const struct {
    const char* name;
    int32_t sceneIndex;
    std::optional<int32_t> stored;
    const char* shown;
    const char* label;
    bool wrapped;  // 0 stored under "Random_bool_LS"
  } cases[] = {
      {"first run: the scene's index", 0, std::nullopt, "L0 ", "Level 1", false},
      {"first run from a scene index of 1", 1, std::nullopt, "L1 ", "Level 2", false},
      {"the stored index wins", 0, 2, "L2 ", "Level 3", false},
      {"a stored index equal to the count wraps", 0, kLevels, "L0 ", "Level 1", true},
      {"one past the count wraps too", 2, kLevels + 4, "L0 ", "Level 1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelScene list;
    list.Load(true, false, c.sceneIndex, c.stored);
    EXPECT_EQ(list.Shown(), c.shown) << "spawned during creation, before any frame";
    EXPECT_EQ(list.Label(), c.label);
    // Checked in both directions: a start that does not wrap must leave the flag unwritten, not
    // write a 0.
    EXPECT_EQ(list.Prefs().HasKey("Random_bool_LS"), c.wrapped);
    if (c.wrapped) {
      EXPECT_EQ(list.Prefs().GetInt("Random_bool_LS"), 0);
    }
  }
}

TEST(LevelList, NextLevelOnTheLastStoresTheCountAndTheNextSpawnWraps) {
  LevelScene s;
  s.Load(true, false, 0, kLevels - 1);
  s.levels->NextLevel();
  // The stored index is 3, one past the last level. It is not wrapped here but when the next level
  // is spawned.
  EXPECT_EQ(s.Prefs().GetInt("Levels_Levels_System"), kLevels);
  s.Frame();
  EXPECT_EQ(s.Shown(), "L2 ") << "no spawn of its own";
  s.Frame(true);
  // The label already follows the new level in the frame of the key press; the instances are
  // compared one frame later, once the old one is gone.
  EXPECT_EQ(s.Label(), "Level 1");
  s.Frame();
  EXPECT_EQ(s.Shown(), "L0 ") << "the old level goes at the end of the frame";
  EXPECT_EQ(s.Prefs().GetInt("Random_bool_LS"), 0);
}

// The arrow spawns whatever the current index names and does not advance it: index 1 gives L1
// before and after.
TEST(LevelList, RightArrowRebuildsTheSameLevelInSequentialOrder) {
  LevelScene s;
  s.Load(true, false, 1, std::nullopt);
  s.Frame(true);
  s.Frame();
  EXPECT_EQ(s.Shown(), "L1 ");
  EXPECT_EQ(s.Label(), "Level 2");
}

TEST(LevelList, RandomOrderNeverShowsOneTemplateTwiceInARow) {
  LevelScene s;
  s.Load(true, false, 0, std::nullopt, 1);  // random mode from the stored flag, though the scene says off
  // Makes sure the stored flag took effect; in sequential order the loop below would test the
  // wrong thing.
  ASSERT_TRUE(s.levels->randomizeLevelsAfterLastLevel);
  std::string previous = s.Shown();
  // If each draw were independent, a run of 30 among three templates would avoid a repeat with a
  // chance of (2/3)^30, about 5 in a million, so a missing exclusion would hardly slip through.
  for (int press = 0; press < 30; ++press) {
    s.Frame(true);
    s.Frame();
    const std::string shown = s.Shown();
    EXPECT_NE(shown, previous) << "press " << press;
    // After a spawn the last index has caught up with the current one, which gives the next draw
    // the level to avoid.
    EXPECT_EQ(s.levels->currentLevelIndex, s.levels->lastLevelIndex);
    EXPECT_EQ(shown, "L" + std::to_string(s.levels->currentLevelIndex) + " ");
    EXPECT_EQ(s.Label(), "Level " + std::to_string(s.levels->currentLevelIndex + 1));
    previous = shown;
  }
}

TEST(LevelList, WithoutInitializeOnStartNothingIsReadOrShownUntilTheRightArrow) {
  LevelScene s;
  // The scene says index 1 and sequential, the store says 2 and random; only the scene's values
  // may show in the result.
  s.Load(false, false, 1, 2, 1);
  EXPECT_EQ(s.Shown(), "");
  s.Frame();
  EXPECT_EQ(s.Shown(), "");
  s.Frame(true);
  EXPECT_EQ(s.Shown(), "L1 ") << "the scene's index, not the stored one, in the scene's sequential mode";
}

TEST(LevelList, QuittingStoresTheIndexAndTheFlagEvenWhenNothingChanged) {
  LevelScene s;
  s.Load(true, true, 0, std::nullopt);
  // Taken from the running list and not assumed to be 0, since this scene has random order
  // switched on.
  const int32_t shown = s.levels->currentLevelIndex;
  // Both keys are removed after the load, so whatever is found afterwards was written by quitting.
  // The default of -1 below tells a missing key from a stored 0.
  for (const char* key : {"Random_bool_LS", "Levels_Levels_System"}) s.Prefs().DeleteKey(key);
  s.engine.Quit();
  EXPECT_EQ(s.Prefs().GetInt("Random_bool_LS", -1), 1);
  EXPECT_EQ(s.Prefs().GetInt("Levels_Levels_System", -1), shown);
}

// The scene is built with the level of its creation hook, so a refused level refuses the scene,
// before the old one goes; a refused level the scene does not build costs nothing until it is built.
TEST(LevelList, ASceneWhoseShownLevelIsRefusedIsNotLoaded) {
  // In sequential order only the level about to be shown matters, so a broken level 2 passes while
  // level 1 is stored. In random order any level may be drawn, so a broken one refuses the scene
  // whichever index is stored.
  const struct {
    const char* name;
    bool randomize;
    int32_t storedIndex;
    int brokenLevel;
    bool refused;
  } cases[] = {
      {"the stored level", false, 1, 1, true},
      {"the first level, where a stored index past the end starts over", false, kLevels, 0, true},
      {"another level in sequential order", false, 1, 2, false},
      {"any level in random order", true, 0, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelScene s;
    s.WriteScene(true, false, 0, c.storedIndex, c.randomize ? 1 : 0);
    s.BreakLevel(c.brokenLevel);
    // Stands for the scene already running; it must still be the only root after a refusal.
    s.engine.CreateObject("Before");
    // Capturing starts after the setup, so the single line expected below comes from the load.
    engine::LogCapture capture;
    const bool loaded = engine::Scenes(s.engine).LoadNow(s.SceneFile());
    EXPECT_EQ(loaded, !c.refused);
    if (!c.refused) {
      EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0].text;
      // The checks that follow describe a refusal and do not apply to a scene that loaded.
      continue;
    }
    ASSERT_EQ(s.engine.Roots().size(), 1u) << "the old scene stays, and nothing of the new one is built";
    EXPECT_EQ(s.engine.Roots()[0]->Name(), "Before");
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The line names two places: the faulty field inside the template file, then the entry in the
    // scene's level list that led there.
    EXPECT_EQ(capture.Lines()[0].text,
              s.LevelFile(c.brokenLevel).generic_string() +
                  ": /object/components/0/fields/txt: unknown field \"txt\" of TextLabel (template named at " +
                  s.SceneFile().generic_string() + ": /objects/2/components/0/fields/levelPrefabs/" +
                  std::to_string(c.brokenLevel) + ")");
  }
}

TEST(LevelList, ReloadingIntoARefusedNextLevelKeepsTheLevelOnShow) {
  LevelScene s;
  s.WriteScene(true, false, 0, std::nullopt);
  s.BreakLevel(1);
  // Succeeds although level 1 is already broken, because in sequential order at index 0 only level
  // 0 is built.
  ASSERT_TRUE(engine::Scenes(s.engine).LoadNow(s.SceneFile()));
  // Moves the index to 1, so the reload has to build the broken level and is refused, leaving L0
  // standing.
  Zelvorn::LevelSystem::Instance()->NextLevel();
  engine::LogCapture capture;
  engine::Scenes(s.engine).ReloadActive();
  s.Frame();
  EXPECT_EQ(s.Shown(), "L0 ");
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_NE(capture.Lines()[0].text.find("unknown field \"txt\""), std::string::npos) << capture.Lines()[0].text;
}

}  // namespace
