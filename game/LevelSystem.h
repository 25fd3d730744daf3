#pragma once
// The game's list of levels: keeps the current level's index in stored preferences, builds that
// level's template when the scene is created, and shows the level number.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/core/SharedInstances.h"
#include "engine/data/OnDemandTemplate.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
class Engine;
class Preferences;
}  // namespace engine

namespace Zelvorn {

class LevelSystem : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<LevelSystem> type);
  // The stored preference that holds the level reached, 0-based.
  static constexpr const char* kStoredLevelKey = "Levels_Levels_System";

  bool initializeOnStart = false;                      // read stored progress and spawn on creation
  bool randomizeLevelsAfterLastLevel = false;          // random order; replaced by the stored flag if any
  engine::Ref<engine::Transform> instantiateInParent;  // parent of the level instance
  std::vector<engine::OnDemandTemplate> levelPrefabs;  // in play order; index 0 is level 1; each loads when built
  engine::Ref<engine::TextLabel> currentLeveltext;     // "Level N"
  int32_t currentLevelIndex = 0;                       // 0-based; the scene's value is the default
  int32_t lastLevelIndex = -1;                         // the last random draw; -1 for none
  // Invoked when sequential play has run past the last level and starts over at level 1, so the
  // scene can tell the player instead of dropping them back without a word.
  engine::SceneHook onAllLevelsDone;
  // Asset-relative kit that the levels past `levelPrefabs` are cut from, drawn from their number;
  // "" for none, and sequential play starts over after the last template.
  std::string generatedLevelKit;

  // The level system of the current scene: set on creation, dropped when the scene unloads.
  static LevelSystem* Instance() { return engine::SharedInstance<LevelSystem>::Get(); }

  // Raises the index and stores it; the next spawn wraps it when it runs past the last level.
  void NextLevel();
  // Replaces the shown level (the old one goes at the end of the frame) and updates the label.
  void SpawnLevel();
  engine::SceneObject* CurrentLevelObject() const { return currentLevelObject_.Get(); }
  // On a scratch copy holding the scene's values, before the scene replaces the old one: loads the
  // level the created hook will build (in random order any may be drawn, so all); false when one
  // is refused, which refuses the scene load.
  bool LoadLevelsBuiltOnCreation(engine::Engine& engine);

  void OnCreated() override;
  void OnFrame() override;
  void OnQuitting() override;

 private:
  int32_t DrawRandomLevel() const;
  // The template of the level at `currentLevelIndex`: a listed one, or one drawn past the list.
  // Unset (after an error line) when the kit is refused.
  engine::Template LevelTemplate(engine::Engine& engine) const;
  bool PlaysGeneratedLevel() const;
  void ReadStoredProgress(const engine::Preferences& prefs);
  // Sequential play starts over at level 1 from here.
  bool IndexOutsideList() const;

  engine::Ref<engine::SceneObject> currentLevelObject_;
};

}  // namespace Zelvorn
