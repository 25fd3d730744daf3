#pragma once
// Where a world point lands on a screen of `size` px (top-left origin, y down), and whether it is
// in front of the camera at all.
#include <optional>

#include "app/window/SceneView.h"

namespace window_test {

inline std::optional<engine::Vec2> ScreenPoint(const zelvorn_window::SceneView& view, engine::Vec3 world,
                                               engine::Vec2 size) {
  const glm::vec4 clip = view.ViewProjection() * glm::vec4(world, 1.0f);
  if (clip.w <= 0.0f) return std::nullopt;
  const glm::vec3 ndc = glm::vec3(clip) / clip.w;
  return engine::Vec2((ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y);
}

}  // namespace window_test
