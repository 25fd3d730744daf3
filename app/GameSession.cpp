#include "app/GameSession.h"

#include <charconv>
#include <cmath>

#include "app/LogToTrace.h"
#include "app/RegisterTypes.h"
#include "app/StateDump.h"
#include "engine/data/AssetLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "sdk/DeploymentSettings.h"
#include "sdk/StandIns.h"

namespace zelvorn_app {

namespace {

// The asset-relative scene file that a --scene value names, or "" after an error line.
std::string SceneFile(engine::Engine& engine, const std::string& scene) {
  int index = 0;
  const char* end = scene.data() + scene.size();
  if (auto [ptr, ec] = std::from_chars(scene.data(), end, index); ec == std::errc() && ptr == end) {
    const auto* path = engine.Assets().ScenePath(index);
    if (!path) {
      engine::LogError("no scene with build index " + scene + " in " + engine.Assets().BuildListPath().string());
      return {};
    }
    return path->generic_string();
  }
  return scene;
}

// The frame (1-based) whose start time reaches `time`: frame n starts at (n - 1) * dt.
int64_t FrameOf(double time, double frameTime) { return FramesIn(time, frameTime) + 1; }

}  // namespace

int64_t FramesIn(double seconds, double frameTime) {
  return static_cast<int64_t>(std::ceil(seconds / frameTime - 1e-9));
}

std::unique_ptr<GameSession> GameSession::Start(const SessionOptions& options, std::string& error) {
  std::unique_ptr<GameSession> session(new GameSession(options));
  try {
    if (options.script) session->script_ = ReadInputScript(*options.script);
  } catch (const ScriptError& e) {
    error = e.what();
    return nullptr;
  }
  if (options.trace) {
    session->traceOut_.open(*options.trace, std::ios::binary | std::ios::trunc);
    if (!session->traceOut_) {
      error = "cannot write the trace file " + options.trace->string();
      return nullptr;
    }
  }

  const std::filesystem::path settingsFile = options.settings.value_or(ZELVORN_DEFAULT_SETTINGS);
  const sdk::SettingsLoad deployment = sdk::LoadDeploymentSettings(settingsFile);
  if (!deployment.settings) {
    error = deployment.error;
    return nullptr;
  }

  RegisterAllTypes();
  engine::EngineSettings settings;
  if (options.assets) settings.assetsFolder = *options.assets;
  settings.dataFolder = engine::ResolveDataFolder(options.dataDir);
  session->engine_ = std::make_unique<engine::Engine>(settings);
  engine::Engine& engine = *session->engine_;
  engine::SharedRandom().Seed(options.seed);
  if (session->traceOut_.is_open())
    engine.GetTrace().SetSink([out = &session->traceOut_](const std::string& line) { *out << line << '\n'; });
  session->logToTrace_ = &engine.System<LogToTrace>();
  session->standIns_ = std::make_unique<sdk::StandIns>(
      *deployment.settings, sdk::NetworkOptions{options.networkDelivery, sdk::NetworkLimits{}});
  session->standIns_->GetAdMediation().Seed(options.seed);

  if (options.prepareEngine) options.prepareEngine(engine);
  const std::string sceneFile = SceneFile(engine, options.scene);
  engine.GetTrace().Record(0, "run", {{"scene", options.scene}, {"seed", options.seed}, {"dt", options.frameTime}});
  if (sceneFile.empty() || !engine.LoadSceneNow(sceneFile)) {
    error = "the scene \"" + options.scene + "\" could not be loaded (see the error above)";
    return nullptr;
  }
  return session;
}

GameSession::GameSession(const SessionOptions& options) : options_(options) {}

GameSession::~GameSession() = default;

bool GameSession::FeedScript() {
  engine::FrameInput& input = engine_->PendingInput();
  const int64_t frame = framesRun_ + 1;
  for (; nextEvent_ < script_.size() && FrameOf(script_[nextEvent_].time, options_.frameTime) <= frame; ++nextEvent_) {
    const ScriptEvent& e = script_[nextEvent_];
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
        input.focus = e.focused;
        break;
      case ScriptEvent::Kind::Ad:
        standIns_->GetAdMediation().SetViewerChoice(e.text == "close" ? sdk::ViewerChoice::CloseEarly
                                                                      : sdk::ViewerChoice::WatchToEnd);
        break;
      case ScriptEvent::Kind::Quit:
        return true;
    }
  }
  return false;
}

void GameSession::Frame(float unscaledDelta) {
  engine_->Frame(unscaledDelta);
  ++framesRun_;
}

void GameSession::Finish() {
  if (finished_) return;
  finished_ = true;
  engine::Engine& engine = *engine_;
  const nlohmann::ordered_json objects = DumpObjects(engine);
  engine.GetTrace().Record(engine.GetTime().Frame(), "quit");
  engine.Quit();
  standIns_.reset();  // sends what the stand-ins still hold, waiting a bounded time, and joins their threads
  logToTrace_->WriteHeld();
  engine.GetTrace().Record(engine.GetTime().Frame(), "end", {{"frames", engine.GetTime().Frame()}});
  if (options_.dump) {
    nlohmann::ordered_json dump;
    dump["objects"] = objects;
    dump["preferences"] = DumpPreferences(engine);
    // Stored text may hold bytes that are not UTF-8 (the store is outside input): they become U+FFFD.
    std::ofstream(*options_.dump, std::ios::binary | std::ios::trunc)
        << dump.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
}

}  // namespace zelvorn_app
