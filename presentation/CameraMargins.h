#pragma once
// Marks the object whose 2D polygon collider bounds the camera in x and y.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class CameraMargins : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<CameraMargins> type);
};

}  // namespace Zelvorn
