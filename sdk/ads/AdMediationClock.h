#pragma once
// Advances the ad mediation SDK that drives it once a frame, after every component's frame hook,
// by the frame's unscaled time; does nothing while none does.
#include "engine/core/EngineSystem.h"

namespace engine {
class Engine;
}

namespace sdk {

class AdMediation;

class AdMediationClock : public engine::EngineSystem {
 public:
  explicit AdMediationClock(engine::Engine& engine) : engine_(engine) {}
  // The mediation to advance from now on; nullptr: none. Not owned: it calls Stop before it goes.
  void Drive(AdMediation* mediation) { mediation_ = mediation; }
  // Forgets `mediation` if it is the one driven.
  void Stop(const AdMediation& mediation) {
    if (mediation_ == &mediation) mediation_ = nullptr;
  }
  void FramePhase(float scaledDelta) override;

 private:
  engine::Engine& engine_;
  AdMediation* mediation_ = nullptr;
};

}  // namespace sdk
