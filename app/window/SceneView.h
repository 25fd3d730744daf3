#pragma once
// The camera's view of the scene as matrices. The engine's axes are left-handed (+x right, +y up,
// +z forward), and so is the camera's space: it looks along its own +z with +x to the right of
// the screen and +y up. Its projection maps that space straight onto OpenGL's clip space, whose
// depth also grows away from the viewer, so nothing is mirrored on the way.
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace zelvorn_window {

struct SceneView {
  engine::Mat4 view{1.0f};        // world -> camera space (camera at the origin looking along +z)
  engine::Mat4 projection{1.0f};  // camera space -> clip space
  engine::Mat4 ViewProjection() const { return projection * view; }
  // Distance in front of the camera along its view axis (world units; negative: behind it).
  float Depth(engine::Vec3 worldPoint) const { return (view * glm::vec4(worldPoint, 1.0f)).z; }
};

// The view of `camera` (its object's world position and rotation; scale is ignored) on a
// viewport of width / height `aspect`. A near plane at or below 0 is taken as 0.001 and a far
// plane not beyond the near one as just beyond it.
SceneView ViewOf(const engine::Camera& camera, float aspect);
// The same from plain values: vertical field of view in degrees, planes in world units.
SceneView MakeSceneView(engine::Vec3 position, engine::Quat rotation, float fieldOfViewDegrees, float nearPlane,
                        float farPlane, float aspect);

}  // namespace zelvorn_window
