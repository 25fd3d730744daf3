#pragma once
// One run of the benchmark level, headless: the level's assets written to a private folder, the
// level scene started with a fixed seed, then frames at 1/60 s with a tap at the screen centre
// every 0.5 s of game time, the first at 0.5 s.
#include <cstdint>
#include <memory>

#include "app/GameSession.h"
#include "bench/level/LevelLayout.h"
#include "tests/engine/platform/TempFolder.h"

namespace level_bench {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
inline constexpr double kTapInterval = 0.5;  // seconds of game time between taps
// The first seed with which the level is still in play after 600 frames for N = 100, 1,000 and
// 10,000 alike. With most seeds some paste sooner or later leaves the preview cube no cell to hop
// to, and the loss that follows blows every cube apart: from then on the frames time the
// physics of N falling bodies, not the level's play.
inline constexpr uint64_t kPlayThroughSeed = 6;

struct LevelRunSettings {
  int32_t cubes = 0;                 // N, the initial cubes: at least 1
  uint64_t seed = kPlayThroughSeed;  // of the engine's shared random generator
  int64_t frames = 600;              // the frames the run will play; the taps are scripted for them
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
  int64_t TapsFed() const { return tapsFed_; }
  // The level's cubes now: the initial ones and every pasted one.
  int32_t PlacedCubes() const;
  // The neighbour-ray hits of every paste so far, summed.
  int64_t HitsTotal() const { return hitsTotal_; }
  // The frame in which the game controller ran its game over (a paste left the preview cube no
  // cell to hop to), 0 while the level is still in play.
  int64_t LostAtFrame() const { return lostAtFrame_; }

  // The quitting hooks and the session's end; the folder goes with this object.
  void Finish() { session_->Finish(); }

 private:
  LevelLayout layout_;
  engine::test::TempFolder folder_;
  double assetsMilliseconds_ = 0.0;
  double buildMilliseconds_ = 0.0;
  int64_t tapsFed_ = 0;
  int64_t hitsTotal_ = 0;
  int64_t lostAtFrame_ = 0;
  std::unique_ptr<zelvorn_app::GameSession> session_;
};

}  // namespace level_bench
