/*
 * Ties the record's two members to their field names in scene data.
 */
#include "engine/anim/AnimationFlag.h"

#include "engine/data/Registry.h"

namespace engine {

void AnimationFlag::Describe(TypeRegistration<AnimationFlag> type) {
  type.Field("name", &AnimationFlag::name).Field("value", &AnimationFlag::value);
}

}  // namespace engine
