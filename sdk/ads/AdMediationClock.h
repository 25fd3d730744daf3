#pragma once
// Advances the live stand-ins' ad mediation SDK once a frame, after every component's frame
// hook, by the frame's unscaled time; does nothing while there are no stand-ins.
#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace sdk {

class AdMediationClock : public engine::EngineSystem {
 public:
  explicit AdMediationClock(engine::Engine& engine) : engine_(engine) {}
  void FramePhase(float scaledDelta) override;

 private:
  engine::Engine& engine_;
};

}  // namespace sdk
