#pragma once
// A line that development tools ask the window to draw for a while.
#include "engine/core/Math.h"

namespace engine {

struct DebugLine {
  Vec3 from{0.0f};         // world space
  Vec3 to{0.0f};           // world space
  Color color;             // default opaque white
  double expiresAt = 0.0;  // scaled seconds (Time::Now) after which the line is dropped
};

}  // namespace engine
