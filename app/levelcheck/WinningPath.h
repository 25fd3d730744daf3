#pragma once
// The shortest way to win a level from where it stands: a list of cells to paste, each a free
// neighbour of the one before (never row 0, never a taken cell), whose main-cube positions reach
// a win zone without touching a kill zone, within the block budget and, at one paste per hop
// interval, within the countdown. Pure functions: no engine, no scene.
#include <optional>
#include <string>
#include <vector>

#include "app/levelcheck/LevelLayout.h"

namespace levelcheck {

struct PathSearch {
  std::vector<Cell> path;               // the cells to paste, in order; empty when the level cannot be won
  std::string refusal;                  // why it cannot be won from here; "" when `path` holds a way
  std::optional<int> blocksToSpare;     // with a budget: pastes left over after the win
  std::optional<float> secondsToSpare;  // with a countdown: seconds left over after the win

  bool Winnable() const { return refusal.empty(); }
};

PathSearch FindWinningPath(const LevelLayout& level);

// Seconds of countdown that `pastes` pastes use at one paste per hop interval: the clock starts
// with the first paste unless it runs already.
float SecondsNeeded(const LevelLayout& level, int pastes);

}  // namespace levelcheck
