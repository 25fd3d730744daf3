/*
 * Holds at most one requested scene path until ScenePhase takes it and swaps the scene. Load,
 * LoadFile and ReloadActive only write that path, so the last request before the phase wins, while
 * LoadNow goes straight to the swap. Both ways end in LoadUnlocked.
 */
#include "engine/data/SceneLoader.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/ScenePreflight.h"
#include "engine/platform/Log.h"

namespace engine {

SceneLoader::SceneLoader(Engine& engine)
    : engine_(engine), assets_(std::make_unique<AssetLibrary>(engine.AssetsFolder(), engine.SchemaFile())) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Load(int buildIndex) {
  const auto* path = assets_->ScenePath(buildIndex);
  // An unknown index leaves an earlier pending request in place.
  if (!path) {
    LogError("no scene with build index " + std::to_string(buildIndex) + " in " + assets_->BuildListPath().string());
    return;
  }
  pending_ = path->string();
}

void SceneLoader::LoadFile(const std::filesystem::path& assetRelativePath) { pending_ = assetRelativePath.string(); }

void SceneLoader::ReloadActive() {
  if (activeIndex_ >= 0)
    Load(activeIndex_);
  else if (!activeFile_.empty())
    LoadFile(activeFile_);
}

bool SceneLoader::LoadNow(const std::filesystem::path& assetRelativePath) {
  engine_.RequireNoHookWalk("SceneLoader::LoadNow");
  return LoadUnlocked(assetRelativePath);
}

void SceneLoader::ScenePhase() {
  if (pending_.empty()) return;
  // Emptied before the load, so a request made while the new scene is being built is kept for the
  // next phase, and a refused scene is not tried again.
  const std::string path = std::exchange(pending_, {});
  LoadUnlocked(path);
}

bool SceneLoader::LoadUnlocked(const std::filesystem::path& assetRelativePath) {
  const Blueprint* scene = assets_->Scene(assetRelativePath);
  // Both checks must stay ahead of RemoveAllButSurvivors, because the old objects cannot be
  // brought back after it.
  if (!scene || !PrepareSceneBuild(engine_, *scene)) return false;
  engine_.RemoveAllButSurvivors();
  // Set before BuildScene, so code that runs during the build already reads the new scene's name,
  // file and index.
  activeName_ = scene->name;
  activeFile_ = assetRelativePath.generic_string();
  activeIndex_ = assets_->BuildIndexOf(assetRelativePath);
  ++scenesLoaded_;
  Trace& trace = engine_.GetTrace();
  if (trace.Enabled())
    trace.Record(engine_.GetTime().Frame(), "scene_load",
                 {{"scene", activeName_}, {"file", activeFile_}, {"build_index", activeIndex_}});
  return BuildScene(engine_, *scene);
}

SceneLoader& Scenes(Engine& engine) { return engine.System<SceneLoader>(); }

AssetLibrary& Assets(Engine& engine) { return Scenes(engine).Assets(); }

}  // namespace engine
