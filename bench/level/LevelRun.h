#pragma once
// One run of the benchmark level, headless: the level's assets written to a private folder, the
// scenario's generator installed as the engine's shared one, the level scene started with its
// seed, then frames at 1/60 s, one physics step each, with a tap at the screen centre in every
// 30th frame (ScenarioTaps). The preview hops by the game's own timer (0.7 s: every 42nd frame); the run
// watches it so that a hop off the scenario's frames shows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/GameSession.h"
#include "bench/level/LevelLayout.h"
#include "bench/level/ScenarioRandom.h"
#include "tests/engine/platform/TempFolder.h"

namespace level_bench {

class ScenarioTaps;

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr int64_t kTapEvery = 30;  // frames
inline constexpr int64_t kHopEvery = 42;  // frames: the level's cubeChangePlaceSpeed of 0.7 s
inline constexpr uint64_t kScenarioSeed = 2;

struct LevelRunSettings {
  int32_t cubes = 0;                           // N, the initial cubes: at least 1
  uint64_t seed = kScenarioSeed;               // of the scenario's generator
  std::optional<std::filesystem::path> trace;  // the game's trace, to see where a run went
};

// Cell coordinates, whole numbers on the play plane.
struct Cell {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const Cell&) const = default;
};

class LevelRun {
 public:
  // Writes the assets and builds the level; throws std::runtime_error when the session does not
  // start or the level does not hold the layout's cubes.
  explicit LevelRun(const LevelRunSettings& settings);
  ~LevelRun();  // finishes the session if Finish was not called

  const LevelLayout& Layout() const { return layout_; }
  double AssetsMilliseconds() const { return assetsMilliseconds_; }  // generating and writing the files
  double BuildMilliseconds() const { return buildMilliseconds_; }    // the session's start: engine, scene, level

  // One frame, with the tap due in it if any.
  void Frame();
  int64_t FramesRun() const { return session_->FramesRun(); }
  int64_t TapsFed() const;
  // The level's cubes now: the initial ones and every pasted one.
  int32_t PlacedCubes() const;
  // The neighbour-ray hits of every paste so far, summed.
  int64_t HitsTotal() const { return hitsTotal_; }
  // The frame in which the game controller ran its game over (a paste left the preview cube no
  // cell to hop to), 0 while the level is still in play.
  int64_t LostAtFrame() const { return lostAtFrame_; }
  // Timed hops that found no cell and left the preview where it stood.
  int64_t Stuck() const { return stuck_; }
  Cell PreviewCell() const;
  // The first frame in which the preview moved on neither a hop's nor a tap's frame, 0 if none:
  // the game's timer and the scenario's frames then disagree.
  int64_t StrayHopFrame() const { return strayHopFrame_; }

  // The quitting hooks and the session's end; the folder goes with this object.
  void Finish() { session_->Finish(); }

 private:
  LevelLayout layout_;
  engine::test::TempFolder folder_;
  double assetsMilliseconds_ = 0.0;
  double buildMilliseconds_ = 0.0;
  int64_t hitsTotal_ = 0;
  int64_t lostAtFrame_ = 0;
  int64_t stuck_ = 0;
  int64_t strayHopFrame_ = 0;
  Cell previewAtFrameEnd_{};  // nothing moves the preview between frames: the next frame's "before"
  ScenarioRandom random_;
  std::unique_ptr<zelvorn_app::GameSession> session_;
  const ScenarioTaps* taps_ = nullptr;  // on an object of the session's that survives scene loads
};

}  // namespace level_bench
