#pragma once
// Scene loading by build index or file: the engine system that owns the asset library and
// replaces the engine's scene at the start of a frame (phase 1 of Engine::Frame).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class AssetLibrary;
class Engine;

class SceneLoader : public EngineSystem {
 public:
  // Reads the engine's assets folder and schema file; made by Engine::System on first use.
  explicit SceneLoader(Engine& engine);
  ~SceneLoader() override;

  // The checked scene and template files of the engine's assets folder, cached for its life.
  AssetLibrary& Assets() { return *assets_; }

  // Loads at the start of the next frame, replacing every object but the surviving ones.
  void Load(int buildIndex);
  void LoadFile(const std::filesystem::path& assetRelativePath);
  // Loads the active scene again at the start of the next frame (by build index when it has one).
  void ReloadActive();
  // Loads right away (before the first frame; aborts inside a hook); false when the file is
  // refused, or a template its components build on creation (see PrepareSceneBuild): the old
  // scene stays.
  bool LoadNow(const std::filesystem::path& assetRelativePath);

  int ActiveIndex() const { return activeIndex_; }  // -1: no scene from the build list
  const std::string& ActiveName() const { return activeName_; }
  // Scenes this loader has built, the active one included: 1 while the launch's first scene runs.
  int ScenesLoaded() const { return scenesLoaded_; }

  void ScenePhase() override;

 private:
  bool LoadUnlocked(const std::filesystem::path& assetRelativePath);

  Engine& engine_;
  std::unique_ptr<AssetLibrary> assets_;
  std::string pending_;  // asset path of the scene to load next frame; empty: none
  int activeIndex_ = -1;
  std::string activeName_;
  std::string activeFile_;
  int scenesLoaded_ = 0;
};

// The engine's scene loader and its asset library.
SceneLoader& Scenes(Engine& engine);
AssetLibrary& Assets(Engine& engine);

}  // namespace engine
