#pragma once
// Shows the loading screen for a fixed time, hides it, and half a second later fires its hook.
// Runs may overlap; each one shows, hides and fires on its own schedule.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneHook.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class LoadingScreen : public engine::Component {
 public:
  float duration = 2.0f;       // seconds of scaled time the screen stays up
  bool enableOnStart = false;  // true: a run starts by itself before the first frame
  // The screen; must not be the object that carries this component, whose routines stop with it.
  engine::Ref<engine::SceneObject> loadingScreenObject;
  engine::SceneHook OnClosedPanel;  // invoked 0.5 s after the screen has been hidden

  // Starts a new run of the loading sequence.
  void OpenLoadingScreen();

  void OnFirstFrame() override;

  static void Describe(engine::TypeRegistration<LoadingScreen> type);

 private:
  engine::Routine LoadingSequence();
};

}  // namespace Zelvorn
