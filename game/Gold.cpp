/*
 * Exposes the pickup's fields to scene data and, on collection, spawns the effect at the pickup's
 * own transform before asking for the object's removal.
 */
#include "game/Gold.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "game/SpawnAt.h"

namespace Zelvorn {

void Gold::Describe(engine::TypeRegistration<Gold> type) {
  type.Field("goldValue", &Gold::goldValue)
      .Field("collectEffect", &Gold::collectEffect)
      .Operation("PickUp", &Gold::PickUp);
}

void Gold::PickUp() {
  SpawnAt(collectEffect, GetTransform());
  Object().Remove();
}

}  // namespace Zelvorn
