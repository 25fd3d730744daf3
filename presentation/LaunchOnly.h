#pragma once
// Runs what belongs to the launch, such as the loading screen, in the launch's first scene only:
// a restart or the next level reloads the scene, and the player should meet the level at once.
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class LaunchOnly : public engine::Component {
 public:
  engine::SceneHook onFirstScene;  // invoked before the first frame of the launch's first scene; never after

  void OnFirstFrame() override;

  static void Describe(engine::TypeRegistration<LaunchOnly> type);
};

}  // namespace Zelvorn
