#pragma once
// Spawns an optional effect template at a transform's world position, unrotated and without a
// parent: what every pickup does where it is collected.
#include "engine/data/Template.h"

namespace engine {
class Transform;
}

namespace Zelvorn {

// Does nothing when `effect` is unset.
void SpawnAt(const engine::Template& effect, const engine::Transform& where);

}  // namespace Zelvorn
