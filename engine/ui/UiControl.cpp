/*
 * Works out afresh on each call whether a control takes clicks.
 */
#include "engine/ui/UiControl.h"

#include "engine/ui/DisplayGroup.h"

namespace engine {

bool UiControl::AcceptsClicks() const {
  return interactable && IsActiveAndEnabled() && GroupStateOf(Object()).interactable;
}

}  // namespace engine
