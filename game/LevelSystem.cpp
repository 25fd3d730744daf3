/*
 * Turns the stored index and random flag into a level instance under the chosen parent. SpawnLevel
 * settles the index first, then gets the template, listed or generated, and last swaps the
 * instance and label. LoadLevelsBuiltOnCreation follows the same choice ahead of the scene build,
 * so a change to one has to be matched in the other. NextLevel moves and stores the index without
 * showing anything; a SpawnLevel call has to follow it.
 */
#include "game/LevelSystem.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "game/GeneratedLevelTemplate.h"

namespace Zelvorn {

namespace {
constexpr const char* kLevelKey = LevelSystem::kStoredLevelKey;
constexpr const char* kRandomKey = "Random_bool_LS";
}  // namespace

void LevelSystem::OnCreated() {
  engine::SharedInstance<LevelSystem>::Set(*this);
  if (!initializeOnStart) return;
  ReadStoredProgress(GetEngine().StoredPreferences());
  SpawnLevel();
}

bool LevelSystem::LoadLevelsBuiltOnCreation(engine::Engine& engine) {
  if (!initializeOnStart || levelPrefabs.empty()) return true;
  ReadStoredProgress(engine.StoredPreferencesUnannounced());
  // Tested before the list is indexed, since an index past the list also counts as outside it.
  // With 10 templates and a kit, index 10 builds the generated level 11, while -1 goes on to
  // template 0, just as SpawnLevel would choose.
  if (!randomizeLevelsAfterLastLevel && PlaysGeneratedLevel()) return LevelTemplate(engine).IsSet();
  if (!randomizeLevelsAfterLastLevel)
    return levelPrefabs[IndexOutsideList() ? 0 : static_cast<size_t>(currentLevelIndex)].Loads();
  bool allLoad = true;
  // Loads() stands left of the && so that every template is tried even after one has failed.
  for (const engine::OnDemandTemplate& level : levelPrefabs) allLoad = level.Loads() && allLoad;
  return allLoad;
}

void LevelSystem::ReadStoredProgress(const engine::Preferences& prefs) {
  // The fields' present values serve as defaults, so a store without these keys leaves the scene's
  // settings in force. A stored flag other than 1 reads as false.
  currentLevelIndex = prefs.GetInt(kLevelKey, currentLevelIndex);
  randomizeLevelsAfterLastLevel = prefs.GetInt(kRandomKey, randomizeLevelsAfterLastLevel ? 1 : 0) == 1;
}

bool LevelSystem::PlaysGeneratedLevel() const {
  // The size is cast so that the comparison stays signed: an index of -1 is then below the list,
  // where an unsigned comparison would put it past the end.
  return !generatedLevelKit.empty() && currentLevelIndex >= static_cast<int32_t>(levelPrefabs.size());
}

engine::Template LevelSystem::LevelTemplate(engine::Engine& engine) const {
  // The index is not checked here. Callers must first bring a negative one, or one past the list
  // without a kit, back into range.
  if (!PlaysGeneratedLevel()) return levelPrefabs[static_cast<size_t>(currentLevelIndex)].Get();
  const int32_t number = currentLevelIndex + 1;
  const std::string name = "generated/level-" + std::to_string(number) + ".json";
  try {
    return engine::Template(engine::Assets(engine).Adopt(name, [&] {
      try {
        const nlohmann::json kit = ReadKit(engine::Assets(engine).Root() / generatedLevelKit);
        return GeneratedLevelTemplate(kit, DrawGeneratedLevel(number, GridOfKit(kit)));
      } catch (const std::exception& e) {  // KitRefused, and a kit of the wrong shape
        // Gives failures in reading the kit or drawing the level the one type the outer handler
        // catches, with the kit's name attached. They end as a log line and an unset template.
        throw engine::DataError(generatedLevelKit, "", e.what());
      }
    }));
  } catch (const engine::DataError& e) {
    engine::LogError(e.what());
    return {};
  }
}

bool LevelSystem::IndexOutsideList() const {
  return currentLevelIndex >= static_cast<int32_t>(levelPrefabs.size()) || currentLevelIndex < 0;
}

void LevelSystem::OnFrame() {
  // The index is not raised here: sequential play rebuilds the same level, random play draws
  // another.
  if (GetEngine().GetInput().KeyWentDown("right")) SpawnLevel();
}

void LevelSystem::OnQuitting() {
  engine::Preferences& prefs = GetEngine().StoredPreferences();
  // The random flag without the index it goes with would start the next launch elsewhere.
  const engine::Preferences::Transaction quitting(prefs);
  prefs.SetInt(kRandomKey, randomizeLevelsAfterLastLevel ? 1 : 0);
  prefs.SetInt(kLevelKey, currentLevelIndex);
}

void LevelSystem::NextLevel() {
  ++currentLevelIndex;
  GetEngine().StoredPreferences().SetInt(kLevelKey, currentLevelIndex);
}

// With a single template there is nothing else to draw, so it may repeat; the draw never loops.
int32_t LevelSystem::DrawRandomLevel() const {
  const auto count = static_cast<int32_t>(levelPrefabs.size());
  // A lastLevelIndex of -1 equals no valid index, so the first draw is accepted as it comes.
  int32_t index = engine::SharedRandom().Range(0, count);
  while (count > 1 && index == lastLevelIndex) index = engine::SharedRandom().Range(0, count);
  return index;
}

void LevelSystem::SpawnLevel() {
  const auto count = static_cast<int32_t>(levelPrefabs.size());
  if (count == 0) {
    engine::LogError(Object().Path() + ": LevelSystem has no level templates");
    return;
  }
  if (randomizeLevelsAfterLastLevel) {
    // The draw replaces whatever index NextLevel left. It goes into both fields because one
    // selects the template and label while the other is what the next draw must avoid.
    currentLevelIndex = lastLevelIndex = DrawRandomLevel();
  } else if (IndexOutsideList() && !PlaysGeneratedLevel()) {
    // Past the last level sequential play starts over. A negative index can only come from a
    // damaged store; it starts over too rather than reading outside the list.
    if (currentLevelIndex < 0)
      engine::LogWarning(Object().Path() + ": stored level index " + std::to_string(currentLevelIndex) +
                         " is negative; starting at level 1");
    // Taken before the index is zeroed, which would lose the difference between a finished list
    // and a negative index. With 10 templates and no kit, 10 fires the hook and -1 does not.
    const bool finishedTheList = currentLevelIndex >= count;
    currentLevelIndex = 0;
    GetEngine().StoredPreferences().SetInt(kRandomKey, 0);
    if (finishedTheList) onAllLevelsDone.Invoke();
  }
  const engine::Template level = LevelTemplate(GetEngine());
  // Returning before the old instance is removed leaves the shown level and its label in place
  // when the kit is refused.
  if (!level) return;  // the kit's error line says why
  if (engine::SceneObject* old = currentLevelObject_.Get()) old->Remove();
  currentLevelObject_ = engine::InstantiateUnder(level, *instantiateInParent);
  currentLeveltext->SetText("Level " + std::to_string(currentLevelIndex + 1));
}

void LevelSystem::Describe(engine::TypeRegistration<LevelSystem> type) {
  type.Field("initializeOnStart", &LevelSystem::initializeOnStart)
      .Field("randomizeLevelsAfterLastLevel", &LevelSystem::randomizeLevelsAfterLastLevel)
      .Required("instantiateInParent", &LevelSystem::instantiateInParent)
      .Field("levelPrefabs", &LevelSystem::levelPrefabs)
      .Required("currentLeveltext", &LevelSystem::currentLeveltext)
      .Field("currentLevelIndex", &LevelSystem::currentLevelIndex)
      .Field("lastLevelIndex", &LevelSystem::lastLevelIndex)
      .Field("onAllLevelsDone", &LevelSystem::onAllLevelsDone)
      .Field("generatedLevelKit", &LevelSystem::generatedLevelKit)
      .Operation("NextLevel", &LevelSystem::NextLevel)
      .Operation("SpawnLevel", &LevelSystem::SpawnLevel)
      .BeforeSceneBuild(&LevelSystem::LoadLevelsBuiltOnCreation);
}

}  // namespace Zelvorn
