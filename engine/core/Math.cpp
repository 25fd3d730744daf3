/*
 * Converts between Euler angles in degrees and quaternions, and builds rotations about an axis,
 * keeping radians inside the glm calls.
 */
#include "engine/core/Math.h"

#include <glm/gtx/euler_angles.hpp>

namespace engine {

Quat RotationFromEulerDegrees(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat yaw = glm::angleAxis(r.y, kUp);
  const Quat pitch = glm::angleAxis(r.x, kRight);
  const Quat roll = glm::angleAxis(r.z, kForward);
  // With degrees (0, 90, 0) pitch and roll are identity, and the yaw turns +z onto +x.
  return glm::normalize(yaw * pitch * roll);
}

Vec3 EulerDegreesFromRotation(Quat q) {
  // Matrix of yaw(y) * pitch(x) * roll(z), decomposed in the same order.
  float y = 0.0f, x = 0.0f, z = 0.0f;
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
  return glm::degrees(Vec3(x, y, z));
}

Quat RotationAboutAxis(Vec3 axis, float degrees) {
  const float length = glm::length(axis);
  // Dividing by a zero length would fill the axis with NaN.
  if (length <= 0.0f) return IdentityRotation();
  return glm::angleAxis(glm::radians(degrees), axis / length);
}

}  // namespace engine
