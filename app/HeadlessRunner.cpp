#include "app/HeadlessRunner.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>

#include "app/InputScript.h"
#include "app/LogToTrace.h"
#include "app/RegisterTypes.h"
#include "app/StateDump.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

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

int64_t FrameCount(const RunOptions& options) {
  if (options.frames) return *options.frames;
  const double seconds = options.seconds.value_or(10.0);
  return static_cast<int64_t>(std::ceil(seconds / options.frameTime - 1e-9));
}

// The frame (1-based) whose start time reaches `time`: frame n starts at (n - 1) * dt.
int64_t FrameOf(double time, double frameTime) { return static_cast<int64_t>(std::ceil(time / frameTime - 1e-9)) + 1; }

// Hands the script events due by `frame` to the engine; returns true when one of them quits.
bool FeedScript(engine::Engine& engine, const std::vector<ScriptEvent>& events, size_t& next, int64_t frame,
                double frameTime) {
  engine::FrameInput& input = engine.PendingInput();
  for (; next < events.size() && FrameOf(events[next].time, frameTime) <= frame; ++next) {
    const ScriptEvent& e = events[next];
    switch (e.kind) {
      case ScriptEvent::Kind::Tap: input.taps.push_back(e.point); break;
      case ScriptEvent::Kind::Key: input.keysDown.push_back(e.text); break;
      case ScriptEvent::Kind::Click: input.clicks.push_back(e.text); break;
      case ScriptEvent::Kind::Focus: input.focus = e.focused; break;
      case ScriptEvent::Kind::Quit: return true;
    }
  }
  return false;
}

}  // namespace

int RunHeadless(const RunOptions& options) {
  std::vector<ScriptEvent> script;
  try {
    if (options.script) script = ReadInputScript(*options.script);
  } catch (const ScriptError& e) {
    std::cerr << "error: " << e.what() << '\n';
    return 2;
  }
  std::ofstream traceOut;
  if (options.trace) {
    traceOut.open(*options.trace, std::ios::binary | std::ios::trunc);
    if (!traceOut) {
      std::cerr << "error: cannot write the trace file " << options.trace->string() << '\n';
      return 2;
    }
  }

  RegisterAllTypes();
  engine::EngineSettings settings;
  if (options.assets) settings.assetsFolder = *options.assets;
  settings.dataFolder = engine::ResolveDataFolder(options.dataDir);
  engine::Engine engine(settings);
  engine::SharedRandom().Seed(options.seed);
  if (traceOut.is_open()) engine.GetTrace().SetSink([&traceOut](const std::string& line) { traceOut << line << '\n'; });
  auto& logToTrace = engine.System<LogToTrace>();

  const std::string sceneFile = SceneFile(engine, options.scene);
  engine.GetTrace().Record(0, "run", {{"scene", options.scene}, {"seed", options.seed}, {"dt", options.frameTime}});
  if (sceneFile.empty() || !engine.LoadSceneNow(sceneFile)) return 2;

  const int64_t frames = FrameCount(options);
  size_t nextEvent = 0;
  for (int64_t frame = 1; frame <= frames; ++frame) {
    if (FeedScript(engine, script, nextEvent, frame, options.frameTime)) break;
    engine.Frame(static_cast<float>(options.frameTime));
  }
  const nlohmann::ordered_json objects = DumpObjects(engine);
  engine.GetTrace().Record(engine.GetTime().Frame(), "quit");
  engine.Quit();
  logToTrace.WriteHeld();
  engine.GetTrace().Record(engine.GetTime().Frame(), "end", {{"frames", engine.GetTime().Frame()}});

  if (options.dump) {
    nlohmann::ordered_json dump;
    dump["objects"] = objects;
    dump["preferences"] = DumpPreferences(engine);
    std::ofstream(*options.dump, std::ios::binary | std::ios::trunc) << dump.dump(2) << '\n';
  }
  return 0;
}

}  // namespace zelvorn_app
