#include "engine/ui/Toggle.h"

#include "engine/data/Registry.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke();
}

void Toggle::Describe(TypeRegistration<Toggle> type) {
  type.Field("isOn", &Toggle::isOn_)
      // `interactable` is declared on UiControl; the registry wants it as a member of each control.
      .Field("interactable", static_cast<bool Toggle::*>(&UiControl::interactable))
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Operation("SetIsOn", &Toggle::SetIsOn);
}

}  // namespace engine
