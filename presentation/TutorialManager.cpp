/*
 * Keeps the finished flag in memory and in the stored preferences, and derives the panel's
 * visibility from it on request.
 */
#include "presentation/TutorialManager.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/storage/Preferences.h"

namespace Zelvorn {

// The scene's own value is the fallback when nothing is stored. Calling RefreshTutorialPanel
// before this point would judge by the scene's value.
void TutorialManager::OnFirstFrame() { state = GetEngine().StoredPreferences().GetInt(kStateKey, state); }

void TutorialManager::RefreshTutorialPanel() {
  if (panel) panel->SetActive(state != kFinished);
}

void TutorialManager::FinishTutorial() {
  Object().SetActive(false);
  state = kFinished;
  GetEngine().StoredPreferences().SetInt(kStateKey, kFinished);
}

void TutorialManager::Describe(engine::TypeRegistration<TutorialManager> type) {
  type.Field("panel", &TutorialManager::panel)
      .Field("state", &TutorialManager::state)
      .Operation("RefreshTutorialPanel", &TutorialManager::RefreshTutorialPanel)
      .Operation("FinishTutorial", &TutorialManager::FinishTutorial);
}

}  // namespace Zelvorn
