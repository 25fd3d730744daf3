/*
 * Checks the template itself, so callers can pass an unset effect without testing it first.
 */
#include "game/SpawnAt.h"

#include "engine/core/Transform.h"
#include "engine/data/SceneBuilder.h"

namespace Zelvorn {

void SpawnAt(const engine::Template& effect, const engine::Transform& where) {
  if (effect) engine::Instantiate(effect, where.Position(), engine::IdentityRotation());
}

}  // namespace Zelvorn
