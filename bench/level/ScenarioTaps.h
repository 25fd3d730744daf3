#pragma once
// The scenario's taps, at the screen centre in every kTapEvery-th frame. They land after the
// frame's timed routines have resumed, so in a frame that is due both a tap and the preview's
// timed hop (every 210th) the hop comes first, as the scenario orders it. Taken as input, a tap
// would paste before the hop: this engine takes a frame's input before its timed routines.
#include <cstdint>

#include "engine/core/Component.h"

namespace level_bench {

class ScenarioTaps : public engine::Component {
 public:
  // The frames this component has seen end, counted from the first after it was made.
  int64_t Frames() const { return frames_; }
  int64_t Taps() const { return taps_; }

  void OnAfterFrame() override;

 private:
  int64_t frames_ = 0;
  int64_t taps_ = 0;
};

}  // namespace level_bench
