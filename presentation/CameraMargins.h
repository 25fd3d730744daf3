#pragma once
// Marks the object whose 2D polygon collider bounds the camera in x and y.
#include "engine/core/Component.h"

namespace Zelvorn {

class CameraMargins : public engine::Component {};

}  // namespace Zelvorn
