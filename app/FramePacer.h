#pragma once
// Frame timing of an interactive session (the window, the terminal): the measured frame time for
// free-running play, a frame cap that keeps an idle game from burning a core, and the work time
// of each frame for a report. Wall clock time lives only here and never reaches the engine in
// fixed-frame-time sessions.
#include <chrono>
#include <optional>
#include <vector>

namespace zelvorn_app {

class FramePacer {
 public:
  static constexpr float kMaxFrameSeconds = 0.1f;  // a longer stall (a drag, a debugger) counts as this
  static constexpr double kTargetSeconds = 1.0 / 60.0;

  // `capped`: EndFrame sleeps out the rest of kTargetSeconds (vsync, when it works, has already
  // used most of it).
  explicit FramePacer(bool capped) : capped_(capped) {}

  // Call at the start of each frame: seconds since the last start, clamped to kMaxFrameSeconds;
  // kTargetSeconds the first time.
  float BeginFrame();
  // Call when the frame is shown: records its work time, then sleeps when capped.
  void EndFrame();
  // The median work time per frame in seconds (input, game frame, drawing, buffer swap; the
  // cap's sleep left out); none before a frame has ended.
  std::optional<double> MedianWorkSeconds() const;

 private:
  using Clock = std::chrono::steady_clock;
  bool capped_;
  std::optional<Clock::time_point> frameStart_;
  std::vector<double> workSeconds_;
};

}  // namespace zelvorn_app
