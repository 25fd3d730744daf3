#pragma once
// How long a person takes from seeing the preview cube on a cell to tapping: one draw per
// decision from a normal distribution, cut off below (no one reacts in no time). The generator
// is its own, seeded by the run, so a human-like player leaves the game's shared random
// sequence as the perfect bot does.
#include <cstdint>

namespace zelvorn_app {

struct ReactionTime {
  double mean = 0.45;    // seconds
  double spread = 0.12;  // standard deviation, seconds; 0 for the same time every decision
  double least = 0.15;   // seconds; draws below it become it
};

class ReactionClock {
 public:
  ReactionClock(ReactionTime time, uint64_t seed);

  // Seconds until the tap of the next decision.
  double Draw();

 private:
  double Uniform();  // in (0, 1)

  ReactionTime time_;
  uint64_t state_;
};

}  // namespace zelvorn_app
