#pragma once
// Value types of the engine's 3D math. Vectors and rotations are glm's; angles are in degrees
// wherever they cross into scene data or game code, radians only inside glm calls.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;  // unit quaternion, w first in the constructor: Quat(w, x, y, z)
using Mat4 = glm::mat4;  // column-major, as glm

// RGBA, each channel 0..1. Default is opaque white.
struct Color {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
  friend bool operator==(const Color&, const Color&) = default;
};

// Axes of the engine: +x right, +y up, +z forward.
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat IdentityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

// Rotation from Euler angles in degrees, applied z first, then x, then y (roll, pitch, yaw).
Quat RotationFromEulerDegrees(Vec3 degrees);
// Inverse of RotationFromEulerDegrees, each angle in [-180, 180].
Vec3 EulerDegreesFromRotation(Quat rotation);
// Rotation of `degrees` about `axis` (need not be normalised; a zero axis gives identity).
Quat RotationAboutAxis(Vec3 axis, float degrees);

}  // namespace engine
