#pragma once
// Switches that apply to an object and everything below it: opacity, taking clicks, catching taps.
#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeRegistration;

class SceneObject;

class DisplayGroup final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<DisplayGroup> type);

  float opacity = 1.0f;       // 0..1, multiplied with the opacity of the groups above
  bool interactable = true;   // off: buttons and toggles at or below it ignore clicks
  bool blocksTouches = true;  // off: everything at or below it lets taps through
};

// The combined effect of every enabled display group on an object and its ancestors.
struct GroupState {
  float opacity = 1.0f;
  bool interactable = true;
  bool blocksTouches = true;

  // This state with `group` (when enabled) applied below it.
  GroupState Under(const DisplayGroup* group) const;
};

GroupState GroupStateOf(const SceneObject& object);

}  // namespace engine
