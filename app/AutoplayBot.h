#pragma once
// `--autoplay`: a player made of code. After every frame it looks at the level as a player sees
// it, plans the shortest winning way with the level check's search, taps the centre of the
// screen when the preview cube stands on the plan's next cell (steering it there with the arrow
// panel while that shows), and plans again after every paste. Before a level's first paste it
// buys a longer arrow panel in the shop when the level holds that pickup and the gold suffices.
// On the win panel it presses Next; it plays the level list once from the stored level, and
// stops at the first lost level. While an ad or its warning covers the game it does nothing.
//
// `--autoplay=human` plans the same way but plays as a person does: it notices the preview cube
// arriving on the plan's next cell, and taps a reaction time later, wherever the preview stands
// by then. A hop in between makes the tap land on another cell, as a person's late tap would.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/ReactionTime.h"
#include "app/levelcheck/LevelLayout.h"

namespace engine {
class Engine;
}
namespace Zelvorn {
class GameController;
}

namespace zelvorn_app {

struct AutoplayResult {
  std::string level;  // the level label, "Level 3"
  bool won = false;
  int pastes = 0;
  double seconds = 0.0;  // run time from the level's first frame to its end
};

struct AutoplayOptions {
  enum class Player { Perfect, Human };
  Player player = Player::Perfect;
  ReactionTime reaction;  // the human-like player's
  uint64_t seed = 1;      // of the human-like player's reaction times; the runner gives the run's
  // 0: the level list once from the stored level. N: the stored level N times over, restarting
  // it after every end, won or lost.
  int attempts = 0;
};

class AutoplayBot {
 public:
  // `frameTime`: the run's fixed seconds per frame.
  AutoplayBot(engine::Engine& engine, double frameTime, AutoplayOptions options = {});

  // Looks at the scene after a frame and queues the next frame's input; true once done.
  bool AfterFrame();
  const std::vector<AutoplayResult>& Results() const { return results_; }
  // Playing the list: it won every level. Playing attempts: every attempt was played.
  bool Succeeded() const;
  // One line per level or attempt played, then the total.
  void Report(std::ostream& out) const;

 private:
  enum class Stage { WaitingForLevel, Playing, Done };

  void StartLevel(const Zelvorn::GameController& level);
  void Play(const Zelvorn::GameController& level);
  void ShopBeforeTheFirstPaste();
  void SteerTowardsPlan();
  void TapLikeAPerson(bool previewOnPlan);
  void EndLevel(const Zelvorn::GameController& level, bool won);
  bool WonEveryLevel() const;

  engine::Engine& engine_;
  double frameTime_;
  AutoplayOptions options_;
  ReactionClock reactions_;
  bool sawPreviewOnPlan_ = false;     // at the last look, the preview stood on the plan's next cell
  std::optional<uint64_t> tapFrame_;  // the frame after which the human-like player's tap goes in
  int levelsToPlay_ = 0;              // the length of the level list, known at the first level
  Stage stage_ = Stage::WaitingForLevel;
  uint64_t levelStartFrame_ = 0;
  int cubesSeen_ = -1;  // cubes under the spawner when the plan was made
  int initialCubes_ = 0;
  levelcheck::Cell newest_;  // the cell the plan starts from
  std::vector<levelcheck::Cell> plan_;
  std::vector<AutoplayResult> results_;
  std::vector<std::string> clicksToMake_;  // buttons still to press, one a frame
};

}  // namespace zelvorn_app
