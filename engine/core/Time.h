#pragma once
// Frame time of the engine. All game time is scaled by the global time scale, and stands still
// while something holds it (a full-screen ad over the game); the service clock runs on.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Time {
 public:
  // Seconds of game time in this frame: scaled by the time scale, 0 while held, 0 before the
  // first frame.
  float Delta() const { return held_ ? 0.0f : delta_; }
  // Seconds of this frame before scaling.
  float UnscaledDelta() const { return unscaledDelta_; }
  // Scaled seconds of this frame, held or not: the clock of what runs beside the game (the
  // scheduler's jobs, the stand-ins' latencies), which a hold must not stop.
  float ServiceDelta() const { return delta_; }
  // Game time since the engine started, in seconds, counted in double precision.
  double Now() const { return now_; }
  // Service time since the engine started: as Now, but counting held frames too.
  double ServiceNow() const { return serviceNow_; }
  // Frames begun so far; 0 while building before the first frame.
  uint64_t Frame() const { return frame_; }
  // Global time scale, default 1; 0 freezes game time. Negative values count as 0.
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale > 0.0f ? scale : 0.0f; }

  // `holder` (a short name, "ad_warning") holds game time, or lets it go. Game time stands still
  // from the next frame on while any holder holds it, so a frame never runs half held.
  void SetHold(std::string_view holder, bool hold) {
    const auto it = std::find(holders_.begin(), holders_.end(), holder);
    if (hold && it == holders_.end()) holders_.emplace_back(holder);
    if (!hold && it != holders_.end()) holders_.erase(it);
  }
  // Some holder holds game time now (in effect from the next frame, if not already).
  bool Holding() const { return !holders_.empty(); }
  // Game time stands still in this frame (and the game's taps, keys and clicks are dropped).
  bool Held() const { return held_; }

  // Called by the frame loop only. True when this frame is held and the last was not, or the
  // other way round.
  bool BeginFrame(float unscaledDelta) {
    ++frame_;
    const bool wasHeld = held_;
    held_ = !holders_.empty();
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * scale_;
    serviceNow_ += delta_;
    if (!held_) now_ += delta_;
    return held_ != wasHeld;
  }

 private:
  float delta_ = 0.0f;
  float unscaledDelta_ = 0.0f;
  double now_ = 0.0;
  double serviceNow_ = 0.0;
  uint64_t frame_ = 0;
  float scale_ = 1.0f;
  bool held_ = false;
  std::vector<std::string> holders_;  // in the order they took hold
};

}  // namespace engine
