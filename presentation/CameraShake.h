#pragma once
// Jitters its own object for a short time. Shakes may overlap; each puts the object back where
// it found it, and the one that ends last decides where the object stays.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SharedInstances.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class CameraShake : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<CameraShake> type);

  // The shake of the current level scene: set on creation, dropped when the scene unloads.
  static CameraShake* Instance() { return engine::SharedInstance<CameraShake>::Get(); }

  // Starts a shake of `duration` seconds (scaled) with offsets up to `intensity` world units on
  // each axis; the first displacement happens inside this call. Nothing at all with reduced
  // motion on.
  void Shake(float duration, float intensity);

  void OnCreated() override;

 private:
  engine::Routine ShakeRoutine(float duration, float intensity);
};

}  // namespace Zelvorn
