#pragma once
// The speed manager: sets the level's hop interval of the preview cube before play starts, and
// holds it for slow motion to restore.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class GameController;

class SppedManage : public engine::Component {
 public:
  float cgangeSpeed = 0.0f;  // the level's seconds between two hops

  static void Describe(engine::TypeRegistration<SppedManage> type);

  void OnFirstFrame() override;

 private:
  engine::Ref<GameController> gameController_;  // the scene's first, found before the first frame
};

}  // namespace Zelvorn
