/*
 * Runs the loading screen as a timed routine, started by the scene's operation or, with
 * enableOnStart, by itself.
 */
#include "presentation/LoadingScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"

namespace Zelvorn {

void LoadingScreen::OpenLoadingScreen() { StartRoutine(LoadingSequence()); }

void LoadingScreen::OnFirstFrame() {
  if (enableOnStart) OpenLoadingScreen();
}

engine::Routine LoadingScreen::LoadingSequence() {
  if (loadingScreenObject) loadingScreenObject->SetActive(true);
  co_await engine::Seconds{duration};
  // Tested again because the object may have gone during the wait.
  if (loadingScreenObject) loadingScreenObject->SetActive(false);
  co_await engine::Seconds{0.5f};
  // Fires even when no screen object is set; with the default duration that is 2 + 0.5 = 2.5
  // seconds after the start.
  OnClosedPanel.Invoke();
}

void LoadingScreen::Describe(engine::TypeRegistration<LoadingScreen> type) {
  type.Field("duration", &LoadingScreen::duration)
      .Field("enableOnStart", &LoadingScreen::enableOnStart)
      .Field("loadingScreenObject", &LoadingScreen::loadingScreenObject)
      .Field("OnClosedPanel", &LoadingScreen::OnClosedPanel)
      .Operation("OpenLoadingScreen", &LoadingScreen::OpenLoadingScreen);
}

}  // namespace Zelvorn
