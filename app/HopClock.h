#pragma once
// When the preview cube hops next, as the window and the terminal show it. Read from the running
// level; a paste moves the preview without restarting this clock, so the cell it lands on may be
// about to go, and both views say so.
#include <optional>

namespace zelvorn_app {

// Under this many seconds to the hop the preview's cell counts as about to go: a player who
// sees it now cannot tap in time.
inline constexpr float kAboutToGoSeconds = 0.3f;

struct HopClock {
  float secondsLeft = 0.0f;  // game seconds to the next hop
  float pause = 0.0f;        // seconds the current wait began with, > 0

  // 1 just after a hop, 0 at the next one.
  float FractionLeft() const;
  bool AboutToGo() const { return secondsLeft < kAboutToGoSeconds; }
};

// The clock of the current engine's running level; none without a level, while its preview is hidden (the level is
// lost) or does not hop by itself.
std::optional<HopClock> ReadHopClock();

}  // namespace zelvorn_app
