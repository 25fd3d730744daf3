#pragma once
// Two attention effects for a button, a panel or an object: a rotation wobble and a scale pulse.
// They share one busy flag, so a request that comes while either plays is dropped. Bound to
// controls and scene hooks; no game code calls them.
#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

class ShakeTwen : public engine::Component {
 public:
  float oscilationIntensity = 30.0f;  // degrees of the wobble's punch on each axis
  float oscilationSpeed = 0.5f;       // seconds the wobble lasts
  float bounceScaleAmount = 0.2f;     // growth at the top of the pulse, relative to the scale it starts from
  float bounceDuration = 0.3f;        // seconds of the whole pulse, half up and half down

  // Swings the rotation around its current value and back; ignored while an effect plays.
  void Wobble();
  // Grows the local scale from its current value and back; ignored while an effect plays.
  void Pulse();

  bool Busy() const { return busy; }

  static void Describe(engine::TypeRegistration<ShakeTwen> type);

 private:
  bool busy = false;
  engine::TweenHandle pulseSequence;  // the running pulse, or nothing
};
