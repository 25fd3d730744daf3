#pragma once
// The settings' "reduced motion" switch, off by default and kept in the stored preferences
// under "ReducedMotion": while it is on the camera does not shake and cuts instead of panning,
// the effects that only move things for show (wobbles, pulses, spinning pickups) stand still,
// and a lost level's cubes tumble down instead of flying apart.
#include "engine/core/Component.h"

namespace engine {
class Engine;
class Toggle;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class ReducedMotion : public engine::Component {
 public:
  engine::Ref<engine::Toggle> motionToggle;  // the switch in the settings panel

  static void Describe(engine::TypeRegistration<ReducedMotion> type);

  // The player's choice as stored; false when never made.
  static bool On(engine::Engine& engine);

  // Bound to the switch's change: stores its state.
  void StoreChoice();

  void OnFirstFrame() override;
};

}  // namespace Zelvorn
