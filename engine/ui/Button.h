#pragma once
// A control that runs its click hook.
#include "engine/core/SceneHook.h"
#include "engine/ui/UiControl.h"

namespace engine {

template <class T>
class TypeRegistration;

class Button : public UiControl {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<Button> type);

  SceneHook onClick;  // bound in scene data; code may add listeners that live as long as the button

  void Click() override { onClick.Invoke(); }
};

}  // namespace engine
