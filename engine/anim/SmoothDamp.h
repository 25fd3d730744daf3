#pragma once
// Critically damped easing of a 3D point toward a target, one frame at a time.
#include "engine/core/Math.h"

namespace engine {

// Shortest smoothing time in seconds; smaller (or negative) values are raised to it.
inline constexpr float kMinSmoothTime = 1e-4f;

// One step of a critically damped spring from `current` toward `target`, on the whole vector.
// `velocity` (units per second) is the spring's state: keep it between calls, start it at zero.
// `smoothTime` (seconds) is roughly the time to cover most of the distance; there is no speed
// limit. `deltaTime` is the frame time in seconds; 0 (or less) changes nothing. The step never
// passes the target: when it would, it lands on the target and zeroes `velocity`.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace engine
