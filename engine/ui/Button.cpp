#include "engine/ui/Button.h"

#include "engine/data/Registry.h"

namespace engine {

void Button::Describe(TypeRegistration<Button> type) {
  type.Field("onClick", &Button::onClick)
      // `interactable` is declared on UiControl; the registry wants it as a member of each control.
      .Field("interactable", static_cast<bool Button::*>(&UiControl::interactable))
      .Operation("Click", &Button::Click);
}

}  // namespace engine
