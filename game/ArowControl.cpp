/*
 * Switches one panel object on and off through two operations that scene data can call by name.
 * The active flag on the panel is the only state involved.
 */
#include "game/ArowControl.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"

namespace Zelvorn {

void ArowControl::Describe(engine::TypeRegistration<ArowControl> type) {
  type.Required("arowControlpanel", &ArowControl::arowControlpanel)
      .Operation("ShowArrowPanel", &ArowControl::ShowArrowPanel)
      .Operation("HideArrowPanel", &ArowControl::HideArrowPanel);
}

// The panel is registered as required, and both operations dereference it without a check.
void ArowControl::ShowArrowPanel() { arowControlpanel->SetActive(true); }

void ArowControl::HideArrowPanel() { arowControlpanel->SetActive(false); }

}  // namespace Zelvorn
