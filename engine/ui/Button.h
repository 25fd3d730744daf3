#pragma once
// A control that runs its click hook.
#include "engine/core/SceneHook.h"
#include "engine/ui/UiControl.h"

namespace engine {

class Button : public UiControl {
 public:
  SceneHook onClick;  // bound in scene data; code may add listeners that live as long as the button

  void Click() override { onClick.Invoke(); }
};

}  // namespace engine
