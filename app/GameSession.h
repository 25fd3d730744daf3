#pragma once
// One run of the game, shared by the headless runner and the window: the engine with every type
// registered, the seeded generator, the trace, the scene, the input script, and the end (quitting
// hooks, final dump). Nothing of the game's behaviour lives here; it only sets the stage.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AdTouch.h"
#include "app/InputRecorder.h"
#include "app/InputScript.h"
#include "engine/core/Engine.h"
#include "sdk/NetworkOptions.h"

namespace sdk {
class StandIns;
}

namespace zelvorn_app {

class LogToTrace;

inline constexpr uint64_t kDefaultSeed = 1;
inline constexpr double kDefaultFrameTime = 1.0 / 60.0;  // seconds

// Frames of `frameTime` seconds needed to cover `seconds`, ignoring the float noise that puts the
// ratio a hair above a whole number (0.5 s at 1/60 s is 30 frames, not 31). A span no run can
// reach (1e20 s) gives INT64_MAX frames: as good as never.
int64_t FramesIn(double seconds, double frameTime);

struct SessionOptions {
  std::string scene = "0";  // a build index, or an asset-relative scene file
  // The shared random generator's seed and the fixed seconds per frame: these, else the script's
  // "seed" and "dt" lines, else kDefaultSeed and kDefaultFrameTime.
  std::optional<uint64_t> seed;
  std::optional<double> frameTime;
  std::optional<std::filesystem::path> script;
  // Else the player's data folder, or for a recording that carries its data folder a temporary
  // one holding it.
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> dump;
  std::optional<std::filesystem::path> record;    // write every frame's inputs here as a replayable script
  std::optional<std::filesystem::path> assets;    // default: the game's own (app/InstallLayout.h)
  std::optional<std::filesystem::path> settings;  // deployment settings; default the sample config/settings.json
  std::optional<int32_t> level;  // start at this level (1 = the first): stored in the data folder as the level reached
  bool verbose = false;          // the log's information lines on the console too (app/ConsoleLog.h)
  // When network answers reach the game; the default lands each on a frame every run shares.
  sdk::NetworkDelivery networkDelivery = sdk::NetworkDelivery::NextFrame;
  // Runs on the new engine before the scene is built: the window installs its sound output here,
  // so what the scene starts at once (its music) is heard.
  std::function<void(engine::Engine&)> prepareEngine;
  // Sees every trace line as the trace file gets it, from the first (the headless runner's
  // summary). Setting it turns the trace on also without a trace file.
  std::function<void(const std::string& line)> observeTrace;
};

// Prints the one line of a refused start (none when `error` is empty) and gives the exit code, 2.
int RefusedStart(const std::string& error);

class GameSession {
 public:
  // Everything ready and the scene loaded, or nullptr with `error` saying why in one line (a bad
  // script, an unwritable output file, a data folder that cannot be one, a refused scene): the
  // caller exits with code 2. `error` stays empty when the engine's log has already named the
  // fault (a scene file refused at load, with its file and JSON pointer).
  static std::unique_ptr<GameSession> Start(const SessionOptions& options, std::string& error);
  ~GameSession();

  engine::Engine& GetEngine() { return *engine_; }
  uint64_t Seed() const { return seed_; }
  double FrameTime() const { return frameTime_; }              // seconds per frame when the frame time is fixed
  const std::string& SceneFile() const { return sceneFile_; }  // asset-relative, as loaded
  bool ScriptQuits() const;  // the script ends with a quit, so the session ends with it
  // Hands the script events due by the next frame to the engine; true once the script quits.
  bool FeedScript();
  // The player's touch on the ad on screen, now, before the next frame (recorded, if asked).
  void TouchAd(AdTouch touch);
  // Runs the next frame on what the engine's pending input holds (and records it, if asked).
  void Frame(float unscaledDelta);
  int64_t FramesRun() const { return framesRun_; }
  // The quitting hooks, every object destroyed, the end of the trace and the final dump.
  void Finish();

 private:
  explicit GameSession(const SessionOptions& options);
  bool PrepareDataFolder(std::string& error);
  bool OpenFiles(std::string& error);
  bool MakeEngine(std::string& error);
  bool LoadScene(std::string& error);
  void WriteTraceLine(const std::string& line);

  SessionOptions options_;
  InputScript script_;
  uint64_t seed_ = kDefaultSeed;
  double frameTime_ = kDefaultFrameTime;
  std::string sceneFile_;
  std::filesystem::path dataFolder_;
  std::filesystem::path replayFolder_;  // a recording's data folder made for its replay, removed at the end
  size_t nextEvent_ = 0;
  int64_t framesRun_ = 0;
  bool finished_ = false;
  std::ofstream traceOut_;
  std::ofstream dumpOut_;
  std::unique_ptr<InputRecorder> recorder_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<sdk::StandIns> standIns_;  // after the engine: posts to its queue, and goes first
  LogToTrace* logToTrace_ = nullptr;
};

}  // namespace zelvorn_app
