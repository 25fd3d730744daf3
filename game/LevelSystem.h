#pragma once
// The game's list of levels: keeps the current level's index in stored preferences, builds that
// level's template when the scene is created, and shows the level number.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SharedInstances.h"
#include "engine/data/Template.h"

namespace engine {
template <class T>
class TypeRegistration;
class TextLabel;
}  // namespace engine

namespace Zelvorn {

class LevelSystem : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<LevelSystem> type);

  bool initializeOnStart = false;                      // read stored progress and spawn on creation
  bool randomizeLevelsAfterLastLevel = false;          // random order; replaced by the stored flag if any
  engine::Ref<engine::Transform> instantiateInParent;  // parent of the level instance
  std::vector<engine::Template> levelPrefabs;          // in play order; index 0 is level 1
  engine::Ref<engine::TextLabel> currentLeveltext;     // "Level N"
  int32_t currentLevelIndex = 0;                       // 0-based; the scene's value is the default
  int32_t lastLevelIndex = -1;                         // the last random draw; -1 for none

  // The level system of the current scene: set on creation, never cleared.
  static LevelSystem* Instance() { return engine::SharedInstance<LevelSystem>::Get(); }

  // Raises the index and stores it; the next spawn wraps it when it runs past the last level.
  void NextLevel();
  // Replaces the shown level (the old one goes at the end of the frame) and updates the label.
  void SpawnLevel();
  engine::SceneObject* CurrentLevelObject() const { return currentLevelObject_.Get(); }

  void OnCreated() override;
  void OnFrame() override;
  void OnQuitting() override;

 private:
  int32_t DrawRandomLevel() const;

  engine::Ref<engine::SceneObject> currentLevelObject_;
};

}  // namespace Zelvorn
