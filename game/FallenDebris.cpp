#include "game/FallenDebris.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/mesh/Camera.h"

namespace Zelvorn {

bool OutOfSightForGood(const engine::Camera& camera, engine::Vec3 position, engine::Vec3 velocity, engine::Vec3 gravity,
                       float margin) {
  const engine::Transform& eye = camera.Object().GetTransform();
  // The camera looks along its +z with +y up: the bottom plane of its view holds the eye and
  // the lower edge of the picture, and its normal points into the view.
  const float half = glm::radians(camera.fieldOfView) * 0.5f;
  const engine::Vec3 inward = eye.Rotation() * engine::Vec3(0.0f, std::cos(half), std::sin(half));
  const float height = glm::dot(inward, position - eye.Position());
  return height < -margin && glm::dot(inward, velocity) <= 0.0f && glm::dot(inward, gravity) <= 0.0f;
}

}  // namespace Zelvorn
