/*
 * Adds the flag record and the controller component to the type registry, letting each describe
 * its own fields and operations.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/data/Registry.h"

namespace engine {

void RegisterAnimTypes() {
  Registry& registry = TypeRegistry();
  AnimationFlag::Describe(registry.AddRecord<AnimationFlag>("AnimationFlag"));
  AnimationController::Describe(registry.AddComponent<AnimationController>("AnimationController"));
}

}  // namespace engine
