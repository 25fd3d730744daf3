#pragma once
// The slow-motion power's effect: a longer pause between the preview cube's hops and the slow-
// motion panel's "SlowMotion" flag while it runs. The global time scale is never touched.
#include "engine/core/Component.h"

namespace engine {
class AnimationController;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class GameController;
class SppedManage;

class SlowMotion : public engine::Component {
 public:
  engine::Ref<engine::AnimationController> slowMousenPanel;  // gets the flag "SlowMotion"
  engine::Ref<GameController> gameController;                // whose hop interval is slowed
  engine::Ref<Zelvorn::SppedManage> SppedManage;             // the scene's first, found before the first frame

  static void Describe(engine::TypeRegistration<SlowMotion> type);

  void SlowDown();
  void RestoreSpeed();

  void OnFirstFrame() override;

 private:
  void SetHopInterval(GameController& controller, float seconds);
};

}  // namespace Zelvorn
