#pragma once
// What buttons and toggles share: they take clicks, from taps or by object path.
#include "engine/core/Component.h"

namespace engine {

class UiControl : public Component {
 public:
  bool interactable = true;  // off: taps and clicks by path are ignored

  // What a click does. Runs whether or not the control accepts clicks: callers check that.
  virtual void Click() = 0;
  // Enabled on an active object, interactable, and every display group on it and above it too.
  bool AcceptsClicks() const;
};

}  // namespace engine
