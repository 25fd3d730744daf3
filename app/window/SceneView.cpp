/*
 * Turns a camera's placement and lens values into view and projection matrices; ViewOf reads them
 * from the camera and MakeSceneView does the arithmetic.
 */
#include "app/window/SceneView.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Transform.h"
#include "engine/mesh/Camera.h"

namespace zelvorn_window {

SceneView MakeSceneView(engine::Vec3 position, engine::Quat rotation, float fieldOfViewDegrees, float nearPlane,
                        float farPlane, float aspect) {
  const float nearClamped = std::max(nearPlane, 0.001f);
  // Keeps the planes apart, since the projection divides by their distance: 0 and 0 become 0.001
  // and 0.001001.
  const float farClamped = std::max(farPlane, nearClamped * 1.001f);
  SceneView result;
  // Undoes the camera's placement: first the move, then the turn. A conjugate is the inverse only
  // for a unit quaternion, hence the normalising.
  result.view =
      glm::mat4_cast(glm::conjugate(glm::normalize(rotation))) * glm::translate(engine::Mat4(1.0f), -position);
  result.projection = glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearClamped, farClamped);
  return result;
}

SceneView ViewOf(const engine::Camera& camera, float aspect) {
  const engine::Transform& transform = camera.GetTransform();
  return MakeSceneView(transform.Position(), transform.Rotation(), camera.fieldOfView, camera.nearPlane,
                       camera.farPlane, aspect);
}

}  // namespace zelvorn_window
