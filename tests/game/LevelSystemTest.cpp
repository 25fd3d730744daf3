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
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "game/LevelSystem.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using nlohmann::json;

constexpr int kLevels = 3;

// One scene per object, so a table of cases can build one for each case.
struct LevelScene {
  // `stored`: the index and the random flag as a previous launch left them, if any.
  void Load(bool initializeOnStart, bool randomize, int32_t sceneIndex, std::optional<int32_t> storedIndex,
            std::optional<int32_t> storedRandom = std::nullopt) {
    zelvorn_app::RegisterAllTypes();
    json levelTemplates = json::array();
    for (int i = 0; i < kLevels; ++i) {
      const auto file = folder.Path() / ("level-" + std::to_string(i) + ".json");
      std::ofstream(file) << json{{"type", "template"}, {"object", {{"name", "L" + std::to_string(i)}}}};
      levelTemplates.push_back({{"template", file.string()}});
    }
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
    const auto sceneFile = folder.Path() / "scene.json";
    std::ofstream(sceneFile) << scene;
    if (storedIndex) Prefs().SetInt("Levels_Levels_System", *storedIndex);
    if (storedRandom) Prefs().SetInt("Random_bool_LS", *storedRandom);
    ASSERT_TRUE(engine.LoadSceneNow(sceneFile.string()));
    levels = Zelvorn::LevelSystem::Instance();
    ASSERT_NE(levels, nullptr);
  }
  engine::Preferences& Prefs() { return engine.StoredPreferences(); }
  void Frame(bool rightArrow = false) {
    if (rightArrow) engine.PendingInput().keysDown.push_back("right");
    engine.Frame(1.0f / 60.0f);
  }
  // The names of the level instances under the holder, in order.
  std::string Shown() const {
    std::string names;
    for (const auto& child : engine.Find("/Holder")->Children()) names += child->Name() + " ";
    return names;
  }
  std::string Label() const { return engine.Find("/Label")->GetComponent<engine::TextLabel>()->Text(); }

  engine::test::TempFolder folder;
  engine::Engine engine;
  Zelvorn::LevelSystem* levels = nullptr;
};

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
  EXPECT_EQ(s.Prefs().GetInt("Levels_Levels_System"), kLevels);
  s.Frame();
  EXPECT_EQ(s.Shown(), "L2 ") << "no spawn of its own";
  s.Frame(true);
  EXPECT_EQ(s.Label(), "Level 1");
  s.Frame();
  EXPECT_EQ(s.Shown(), "L0 ") << "the old level goes at the end of the frame";
  EXPECT_EQ(s.Prefs().GetInt("Random_bool_LS"), 0);
}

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
  ASSERT_TRUE(s.levels->randomizeLevelsAfterLastLevel);
  std::string previous = s.Shown();
  for (int press = 0; press < 30; ++press) {
    s.Frame(true);
    s.Frame();
    const std::string shown = s.Shown();
    EXPECT_NE(shown, previous) << "press " << press;
    EXPECT_EQ(s.levels->currentLevelIndex, s.levels->lastLevelIndex);
    EXPECT_EQ(shown, "L" + std::to_string(s.levels->currentLevelIndex) + " ");
    EXPECT_EQ(s.Label(), "Level " + std::to_string(s.levels->currentLevelIndex + 1));
    previous = shown;
  }
}

TEST(LevelList, WithoutInitializeOnStartNothingIsReadOrShownUntilTheRightArrow) {
  LevelScene s;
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
  const int32_t shown = s.levels->currentLevelIndex;
  for (const char* key : {"Random_bool_LS", "Levels_Levels_System"}) s.Prefs().DeleteKey(key);
  s.engine.Quit();
  EXPECT_EQ(s.Prefs().GetInt("Random_bool_LS", -1), 1);
  EXPECT_EQ(s.Prefs().GetInt("Levels_Levels_System", -1), shown);
}

}  // namespace
