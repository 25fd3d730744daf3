/*
 * Binds the camera's lens and background members to the names under which scene files set them.
 */
#include "engine/mesh/Camera.h"

#include "engine/data/Registry.h"

namespace engine {

void Camera::Describe(TypeRegistration<Camera> type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("background", &Camera::background);
}

}  // namespace engine
