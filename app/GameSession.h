#pragma once
// One run of the game, shared by the headless runner and the window: the engine with every type
// registered, the seeded generator, the trace, the scene, the input script, and the end (quitting
// hooks, final dump). Nothing of the game's behaviour lives here; it only sets the stage.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "engine/core/Engine.h"
#include "sdk/NetworkOptions.h"

namespace sdk {
class StandIns;
}

namespace zelvorn_app {

class LogToTrace;

// Frames of `frameTime` seconds needed to cover `seconds`, ignoring the float noise that puts the
// ratio a hair above a whole number (0.5 s at 1/60 s is 30 frames, not 31).
int64_t FramesIn(double seconds, double frameTime);

struct SessionOptions {
  std::string scene = "0";        // a build index, or an asset-relative scene file
  uint64_t seed = 1;              // the shared random generator's seed
  double frameTime = 1.0 / 60.0;  // seconds per frame when the frame time is fixed
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dataDir;  // else the data folder rules of the engine
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> dump;
  std::optional<std::filesystem::path> assets;   // default: the source tree's assets/
  std::optional<std::filesystem::path> settings; // deployment settings; default the sample config/settings.json
  // When network answers reach the game; the default lands each on a frame every run shares.
  sdk::NetworkDelivery networkDelivery = sdk::NetworkDelivery::NextFrame;
  // Runs on the new engine before the scene is built: the window installs its sound output here,
  // so what the scene starts at once (its music) is heard.
  std::function<void(engine::Engine&)> prepareEngine;
};

class GameSession {
 public:
  // Everything ready and the scene loaded, or nullptr with `error` saying why (a bad script, an
  // unwritable trace, a refused scene: the caller exits with code 2).
  static std::unique_ptr<GameSession> Start(const SessionOptions& options, std::string& error);
  ~GameSession();

  engine::Engine& GetEngine() { return *engine_; }
  // Hands the script events due by the next frame to the engine; true once the script quits.
  bool FeedScript();
  void Frame(float unscaledDelta);
  int64_t FramesRun() const { return framesRun_; }
  // The quitting hooks, every object destroyed, the end of the trace and the final dump.
  void Finish();

 private:
  explicit GameSession(const SessionOptions& options);

  SessionOptions options_;
  std::vector<ScriptEvent> script_;
  size_t nextEvent_ = 0;
  int64_t framesRun_ = 0;
  bool finished_ = false;
  std::ofstream traceOut_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<sdk::StandIns> standIns_;  // after the engine: posts to its queue, and goes first
  LogToTrace* logToTrace_ = nullptr;
};

}  // namespace zelvorn_app
