#pragma once
// Whether a piece of a lost level's debris has fallen out of the camera's sight for good, so
// that it can be taken out of the scene instead of being simulated and carried for ever.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace Zelvorn {

// True when `position` lies below the bottom of `camera`'s view by more than `margin` world
// units (the piece's own reach and the camera's shake), and neither `velocity` nor the gravity
// it falls by can bring it back: its height above that plane only shrinks from now on.
bool OutOfSightForGood(const engine::Camera& camera, engine::Vec3 position, engine::Vec3 velocity, engine::Vec3 gravity,
                       float margin);

}  // namespace Zelvorn
