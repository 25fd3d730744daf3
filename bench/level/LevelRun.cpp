#include "bench/level/LevelRun.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "bench/level/LevelAssets.h"
#include "bench/level/ScenarioTaps.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/TextFile.h"
#include "game/GameController.h"
#include "game/MainCubeManager.h"

namespace level_bench {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kInstallId = "5a1e0b3c-7d2f-4e6a-9b8c-0d1e2f3a4b5c\n";

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Cell CellOf(engine::Vec3 position) {
  return {static_cast<int32_t>(std::lround(position.x)), static_cast<int32_t>(std::lround(position.y))};
}

}  // namespace

LevelRun::LevelRun(const LevelRunSettings& settings) : layout_(settings.cubes), folder_("zelvorn-level-bench") {
  const Clock::time_point assetsStart = Clock::now();
  zelvorn_app::SessionOptions options;  // its scene is build index 0, the only one of the build list
  options.assets = folder_.Path() / "assets";
  options.dataDir = folder_.Path() / "data";  // fresh, so no stored level index picks another level
  // ... but of a player who has finished the tutorial, so that the first taps reach the level,
  // and who has launched the game before: a first launch makes its install id in frame 1 and
  // syncs it to disk on a thread of its own, which frame 2 waits for when frames run back to
  // back (in play that falls in the idle time between frames, so the level's figure leaves it out).
  fs::create_directories(*options.dataDir);
  engine::Preferences::Open(*options.dataDir / "prefs.sqlite3").SetInt("state", 1);
  if (std::string error; !engine::WriteTextFile(*options.dataDir / "install_id.txt", kInstallId, &error))
    throw std::runtime_error(error);
  options.seed = settings.seed;
  options.frameTime = kFrameSeconds;
  options.trace = settings.trace;
  options.prepareEngine = [](engine::Engine& engine) {
    engine.System<engine::PhysicsWorld>().SetFixedStep(static_cast<float>(kFrameSeconds));
  };
  engine::InstallSharedRandom(&random_);  // the session seeds it
  WriteLevelAssets(fs::path(ZELVORN_SOURCE_DIR) / "assets", *options.assets, layout_);
  assetsMilliseconds_ = MillisecondsSince(assetsStart);

  const Clock::time_point buildStart = Clock::now();
  std::string error;
  session_ = zelvorn_app::GameSession::Start(options, error);
  buildMilliseconds_ = MillisecondsSince(buildStart);
  if (!session_) throw std::runtime_error(error);
  engine::SceneObject& tapper = session_->GetEngine().CreateObject("Scenario Taps");
  tapper.SurviveSceneLoads();
  taps_ = &tapper.AddComponent<ScenarioTaps>();
  if (PlacedCubes() != layout_.Cubes())
    throw std::runtime_error("the level holds " + std::to_string(PlacedCubes()) + " cubes, not the layout's " +
                             std::to_string(layout_.Cubes()));
  previewAtFrameEnd_ = PreviewCell();
}

LevelRun::~LevelRun() {
  if (session_) session_->Finish();
  engine::InstallSharedRandom(nullptr);
}

void LevelRun::Frame() {
  const int32_t cubesBefore = PlacedCubes();
  const Cell previewBefore = previewAtFrameEnd_;
  session_->Frame(static_cast<float>(kFrameSeconds));
  previewAtFrameEnd_ = PreviewCell();
  // A paste probes at once and the count is cleared 0.1 s later, so at the end of the frame of
  // a paste it holds that paste's hits (the taps lie 0.5 s apart).
  if (PlacedCubes() > cubesBefore)
    if (const Zelvorn::MainCubeManager* mainCube = Zelvorn::MainCubeManager::Instance())
      hitsTotal_ += mainCube->NeighbourHits();
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  if (lostAtFrame_ == 0 && controller && controller->GameOverDone()) lostAtFrame_ = FramesRun();
  const bool hopFrame = FramesRun() % kHopEvery == 0;
  const bool moved = !(previewAtFrameEnd_ == previewBefore);
  if (hopFrame && !moved) ++stuck_;
  if (moved && !hopFrame && FramesRun() % kTapEvery != 0 && strayHopFrame_ == 0) strayHopFrame_ = FramesRun();
}

int64_t LevelRun::TapsFed() const { return taps_->Taps(); }

Cell LevelRun::PreviewCell() const {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  const engine::Transform* preview = controller ? controller->cubeToPlace.Get() : nullptr;
  return preview ? CellOf(preview->Position()) : Cell{};
}

int32_t LevelRun::PlacedCubes() const {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  return controller ? static_cast<int32_t>(controller->PlacedCubes().size()) : 0;
}

}  // namespace level_bench
