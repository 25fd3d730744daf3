/*
 * Prepares, drives and ends one run of the engine. Start reads the script, then readies the data
 * folder, the output files, the engine and the scene in that order, since each step uses what
 * earlier ones set; the first failure gives nullptr. FeedScript puts due script events into the
 * engine's pending input, and Frame records that input and runs the engine on it, so feeding comes
 * before the frame. Finish writes the last trace lines and the dump, while the destructor frees
 * everything even if Finish never ran.
 */
#include "app/GameSession.h"

#include <stdlib.h>

#include <charconv>
#include <cmath>
#include <iostream>
#include <limits>

#include "app/InstallLayout.h"
#include "app/LogToTrace.h"
#include "app/PlayerData.h"
#include "app/RegisterTypes.h"
#include "app/StateDump.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Random.h"
#include "engine/storage/Preferences.h"
#include "game/LevelSystem.h"
#include "sdk/DeploymentSettings.h"
#include "sdk/stand_ins/StandIns.h"

namespace zelvorn_app {

namespace {

// The asset-relative scene file that a --scene value names, or "" with `error` saying why.
std::string SceneFileOf(engine::Engine& engine, const std::string& scene, std::string& error) {
  int index = 0;
  const char* end = scene.data() + scene.size();
  // Only a value that is a number to its last character is an index: "3" is one, while "3.json"
  // stops the parse early and is taken as a file.
  if (auto [ptr, ec] = std::from_chars(scene.data(), end, index); ec == std::errc() && ptr == end) {
    const auto* path = engine::Assets(engine).ScenePath(index);
    if (!path) {
      // A refused build list has said why in its own line; "no scene" would only repeat it.
      if (!engine::Assets(engine).BuildListRefused())
        error = "no scene with build index " + scene + " in " + engine::Assets(engine).BuildListPath().string();
      return {};
    }
    return path->generic_string();
  }
  return scene;
}

// The frame (1-based) whose start time reaches `time`: frame n starts at (n - 1) * dt.
int64_t FrameOf(double time, double frameTime) {
  // At 1/60 s per frame, 0.5 s is covered by 30 frames, so the answer is 31. The maximum is passed
  // on as it is because adding 1 would overflow.
  const int64_t frames = FramesIn(time, frameTime);
  return frames == std::numeric_limits<int64_t>::max() ? frames : frames + 1;
}

bool OpenOutput(std::ofstream& out, const std::optional<std::filesystem::path>& file, const char* what,
                std::string& error) {
  // No file asked for is a success that leaves the stream closed; later code uses is_open to tell
  // whether the output is wanted.
  if (!file) return true;
  out.open(*file, std::ios::binary | std::ios::trunc);
  if (!out) error = std::string("cannot write the ") + what + " " + file->string();
  return static_cast<bool>(out);
}

}  // namespace

int64_t FramesIn(double seconds, double frameTime) {
  const double frames = std::ceil(seconds / frameTime - 1e-9);
  // The bound lies just under 2^63, so the cast below cannot overflow.
  if (!(frames < 9.2e18)) return std::numeric_limits<int64_t>::max();  // also NaN: nothing to reach
  return frames > 0.0 ? static_cast<int64_t>(frames) : 0;
}

int RefusedStart(const std::string& error) {
  if (!error.empty()) std::cerr << "error: " << error << '\n';
  return 2;
}

std::unique_ptr<GameSession> GameSession::Start(const SessionOptions& options, std::string& error) {
  std::unique_ptr<GameSession> session(new GameSession(options));
  try {
    if (options.script) session->script_ = ReadInputScript(*options.script);
  } catch (const ScriptError& e) {
    error = e.what();
    return nullptr;
  }
  // The script has to be read by now, as its values rank between the options and the defaults. The
  // recorder and the engine both take the results.
  session->seed_ = options.seed.value_or(session->script_.seed.value_or(kDefaultSeed));
  session->frameTime_ = options.frameTime.value_or(session->script_.frameTime.value_or(kDefaultFrameTime));
  if (!session->PrepareDataFolder(error) || !session->OpenFiles(error) || !session->MakeEngine(error) ||
      !session->LoadScene(error))
    return nullptr;
  return session;
}

bool GameSession::PrepareDataFolder(std::string& error) {
  const bool replay = !script_.dataFolder.empty();
  if (replay && !options_.dataDir) {
    // A folder of its own, gone with the session: the replay's writes must not reach anyone's save.
    std::string pattern = (std::filesystem::temp_directory_path() / "zelvorn-replay-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `pattern`. replayFolder_ is set only after it
    // succeeds, because the destructor deletes whatever folder that names.
    if (!mkdtemp(pattern.data())) {
      error = "cannot make a folder for the replay's data in " + std::filesystem::temp_directory_path().string();
      return false;
    }
    replayFolder_ = pattern;
  }
  const engine::ResolvedDataFolder data =
      engine::ResolveDataFolder(replayFolder_.empty() ? options_.dataDir : replayFolder_, kDataFolderNames);
  if (!data.error.empty()) {
    error = data.error;
    return false;
  }
  dataFolder_ = data.path;
  // With an explicit data folder the recording's files are placed there instead of in a temporary
  // one.
  if (replay) error = PlaceFilesToReplay(script_.dataFolder, dataFolder_);
  return error.empty();
}

bool GameSession::OpenFiles(std::string& error) {
  if (!OpenOutput(traceOut_, options_.trace, "trace file", error)) return false;
  if (!OpenOutput(dumpOut_, options_.dump, "dump file", error)) return false;
  // Runs after the replay's files are in place and before the engine exists, so the recording
  // takes the data folder as it stood before this run's engine could change it.
  if (options_.record)
    recorder_ = InputRecorder::Create(*options_.record, seed_, frameTime_, FilesToReplay(dataFolder_), error);
  return !options_.record || recorder_;
}

bool GameSession::MakeEngine(std::string& error) {
  const sdk::SettingsLoad deployment = sdk::LoadDeploymentSettings(SettingsFile(options_.settings.value_or("")));
  if (!deployment.settings) {
    error = deployment.error;
    return false;
  }
  std::error_code notFolder;
  // The error_code form turns a path that cannot be examined into a refusal instead of an
  // exception.
  if (options_.assets && !std::filesystem::is_directory(*options_.assets, notFolder)) {
    error = "the assets folder " + options_.assets->string() + " is not a folder";
    return false;
  }

  RegisterAllTypes();
  engine::EngineSettings settings;
  settings.assetsFolder = AssetsFolder(options_.assets.value_or(""));
  settings.schemaFile =
      SchemaFolder(options_.assets.value_or("")) / "scene.schema.json";  // the program's, not the level's
  settings.dataFolder = dataFolder_;
  engine_ = std::make_unique<engine::Engine>(settings);
  // Seeded before LoadScene, so that random draws made while the scene is built already follow the
  // seed.
  engine::SharedRandom().Seed(seed_);
  // Set before anything is recorded here, so the "run" line reaches the sink. The lambda keeps
  // `this`, which holds because the session owns the engine and destroys it first.
  if (traceOut_.is_open() || options_.observeTrace)
    engine_->GetTrace().SetSink([this](const std::string& line) { WriteTraceLine(line); });
  logToTrace_ = &engine_->System<LogToTrace>();
  standIns_ = std::make_unique<sdk::StandIns>(*deployment.settings,
                                              sdk::NetworkOptions{options_.networkDelivery, sdk::NetworkLimits{}});
  standIns_->GetAdMediation().Seed(seed_);
  // The option counts from 1 and the stored value from 0: level 3 is stored as 2.
  if (options_.level) engine_->StoredPreferences().SetInt(Zelvorn::LevelSystem::kStoredLevelKey, *options_.level - 1);
  if (options_.prepareEngine) options_.prepareEngine(*engine_);
  return true;
}

bool GameSession::LoadScene(std::string& error) {
  sceneFile_ = SceneFileOf(*engine_, options_.scene, error);
  if (sceneFile_.empty()) return false;
  // Recorded before the load so that it precedes whatever the scene adds to the trace.
  engine_->GetTrace().Record(0, "run", {{"scene", options_.scene}, {"seed", seed_}, {"dt", frameTime_}});
  return engine::Scenes(*engine_).LoadNow(sceneFile_);  // a refusal is logged with its file and JSON pointer
}

void GameSession::WriteTraceLine(const std::string& line) {
  if (traceOut_.is_open()) traceOut_ << line << '\n';
  if (options_.observeTrace) options_.observeTrace(line);
}

GameSession::GameSession(const SessionOptions& options) : options_(options) {}

// The engine goes while the trace stream its sink writes to still exists, and the replay folder
// goes last, when the engine no longer uses it. The error_code keeps a failed removal from
// throwing out of the destructor.
GameSession::~GameSession() {
  standIns_.reset();
  engine_.reset();
  std::error_code error;
  if (!replayFolder_.empty()) std::filesystem::remove_all(replayFolder_, error);
}

bool GameSession::ScriptQuits() const {
  return !script_.events.empty() && script_.events.back().kind == ScriptEvent::Kind::Quit;
}

bool GameSession::FeedScript() {
  engine::FrameInput& input = engine_->PendingInput();
  const int64_t frame = framesRun_ + 1;
  for (; nextEvent_ < script_.events.size(); ++nextEvent_) {
    const ScriptEvent& e = script_.events[nextEvent_];
    // Stops at the first event not yet due, so events must stand in order of their frames. An
    // overdue event is still delivered with the next frame.
    if (e.frame.value_or(FrameOf(e.time, frameTime_)) > frame) break;
    switch (e.kind) {
      case ScriptEvent::Kind::Tap:
        input.taps.push_back(e.point);
        break;
      case ScriptEvent::Kind::Key:
        input.keysDown.push_back(e.text);
        break;
      case ScriptEvent::Kind::Click:
        input.clicks.push_back(e.text);
        break;
      case ScriptEvent::Kind::Focus:
        // Assigned, not appended: of several focus events in one frame the last counts.
        input.focus = e.focused;
        break;
      case ScriptEvent::Kind::Ad:
        // Text that names a touch acts on the ad at once. Other text sets the viewer's choice:
        // "close" ends ads early, anything else watches them to the end.
        if (const std::optional<AdTouch> touch = AdTouchNamed(e.text))
          ApplyAdTouch(standIns_->GetAdMediation(), *touch);
        else
          standIns_->GetAdMediation().SetViewerChoice(e.text == "close" ? sdk::ViewerChoice::CloseEarly
                                                                        : sdk::ViewerChoice::WatchToEnd);
        break;
      case ScriptEvent::Kind::Quit:
        // Returns without moving nextEvent_, so asking again gives true again.
        return true;
    }
  }
  return false;
}

void GameSession::TouchAd(AdTouch touch) {
  // Filed under the frame about to run, the same number Frame will use for its input.
  if (recorder_) recorder_->RecordAd(framesRun_ + 1, touch);
  ApplyAdTouch(standIns_->GetAdMediation(), touch);
}

void GameSession::Frame(float unscaledDelta) {
  // Recorded first, while the pending input is still what the frame will run on.
  if (recorder_) recorder_->Record(framesRun_ + 1, engine_->PendingInput());
  engine_->Frame(unscaledDelta);
  ++framesRun_;
}

void GameSession::Finish() {
  if (finished_) return;
  finished_ = true;
  // After 30 frames the quit is filed under frame 31, where FeedScript meets it once 30 frames
  // have run.
  if (recorder_) recorder_->Quit(framesRun_ + 1);
  engine::Engine& engine = *engine_;
  // Taken before the quit destroys the objects, and only when asked for: a big level's dump
  // weighs as much as its scene objects.
  nlohmann::ordered_json objects;
  if (dumpOut_.is_open()) objects = DumpObjects(engine);
  engine.GetTrace().Record(engine.GetTime().Frame(), "quit");
  engine.Quit();
  standIns_.reset();  // sends what the stand-ins still hold, waiting a bounded time, and joins their threads
  logToTrace_->WriteHeld();
  engine.GetTrace().Record(engine.GetTime().Frame(), "end", {{"frames", engine.GetTime().Frame()}});
  if (dumpOut_.is_open()) {
    nlohmann::ordered_json dump;
    dump["objects"] = objects;
    // Read after the quit, unlike the objects, so values stored by the quitting hooks are
    // included.
    dump["preferences"] = DumpPreferences(engine);
    // Stored text may hold bytes that are not UTF-8 (the store is outside input): they become U+FFFD.
    dumpOut_ << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
}

}  // namespace zelvorn_app
