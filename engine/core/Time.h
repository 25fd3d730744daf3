#pragma once
// Frame time of the engine. All game time is scaled by the global time scale.
#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds of this frame, scaled by the time scale. 0 before the first frame.
  float Delta() const { return delta_; }
  // Seconds of this frame before scaling.
  float UnscaledDelta() const { return unscaledDelta_; }
  // Scaled seconds since the engine started, counted in double precision.
  double Now() const { return now_; }
  // Frames begun so far; 0 while building before the first frame.
  uint64_t Frame() const { return frame_; }
  // Global time scale, default 1; 0 freezes game time. Negative values count as 0.
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale > 0.0f ? scale : 0.0f; }

  // Called by the frame loop only.
  void BeginFrame(float unscaledDelta) {
    ++frame_;
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * scale_;
    now_ += delta_;
  }

 private:
  float delta_ = 0.0f;
  float unscaledDelta_ = 0.0f;
  double now_ = 0.0;
  uint64_t frame_ = 0;
  float scale_ = 1.0f;
};

}  // namespace engine
