/*
 * Folds the display groups from an object up to its root into one state: opacities multiply, and a
 * switch stays on only while every enabled group has it on.
 */
#include "engine/ui/DisplayGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"

namespace engine {

GroupState GroupState::Under(const DisplayGroup* group) const {
  // A missing or disabled group changes nothing. Otherwise 0.5 under 0.5 gives 0.25.
  if (!group || !group->Enabled()) return *this;
  return {opacity * group->opacity, interactable && group->interactable, blocksTouches && group->blocksTouches};
}

GroupState GroupStateOf(const SceneObject& object) {
  GroupState state;
  // Climbing gives the same result as descending, since neither the product nor the AND depends on
  // order.
  for (const SceneObject* o = &object; o; o = o->Parent()) state = state.Under(o->GetComponent<DisplayGroup>());
  return state;
}

void DisplayGroup::Describe(TypeRegistration<DisplayGroup> type) {
  type.Field("opacity", &DisplayGroup::opacity)
      .Field("interactable", &DisplayGroup::interactable)
      .Field("blocksTouches", &DisplayGroup::blocksTouches);
}

}  // namespace engine
