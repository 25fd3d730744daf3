#pragma once
// An on/off switch; a click flips it.
#include "engine/core/SceneHook.h"
#include "engine/ui/UiControl.h"

namespace engine {

template <class T>
class TypeRegistration;

class Toggle final : public UiControl {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<Toggle> type);

  SceneHook onValueChanged;  // invoked after every change of state, by a click or by code; read IsOn() in it

  bool IsOn() const { return isOn_; }
  // Invokes onValueChanged when `on` differs from the current state, and only then.
  void SetIsOn(bool on);
  void Click() override { SetIsOn(!isOn_); }

 private:
  bool isOn_ = false;  // scene-set starting state; setting it from scene data raises no event
};

}  // namespace engine
