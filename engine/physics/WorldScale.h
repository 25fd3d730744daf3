#pragma once
// The per-axis scale of a local-to-world matrix (lengths of its axes; shear is ignored).
#include "engine/core/Math.h"

namespace engine {

inline Vec3 WorldScale(const Mat4& localToWorld) {
  return Vec3(glm::length(Vec3(localToWorld[0])), glm::length(Vec3(localToWorld[1])),
              glm::length(Vec3(localToWorld[2])));
}

}  // namespace engine
