#pragma once
// The point of view the window draws the scene from: the camera's object gives its position and
// rotation (it looks along its forward axis, +z, with +y up), this gives the lens.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

class Camera : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<Camera> type);

  float fieldOfView = 60.0f;  // vertical, degrees
  float nearPlane = 0.1f;     // world units
  float farPlane = 500.0f;    // world units
  Color background{0.09f, 0.11f, 0.16f, 1.0f};
};

}  // namespace engine
