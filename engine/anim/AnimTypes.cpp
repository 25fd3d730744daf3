#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAnimTypes() {
  Registry& registry = TypeRegistry();
  registry.AddRecord<AnimationFlag>("AnimationFlag")
      .Field("name", &AnimationFlag::name)
      .Field("value", &AnimationFlag::value);
  registry.AddComponent<AnimationController>("AnimationController")
      .Field("flags", &AnimationController::flags)
      .Operation("SetFlagOn", &AnimationController::SetFlagOn)
      .Operation("SetFlagOff", &AnimationController::SetFlagOff);
}

}  // namespace engine
