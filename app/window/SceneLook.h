#pragma once
// The scene's light and backdrop in numbers, shared by the shaders and by the code that checks
// what they draw: the shaders compute exactly these at the middle of a face and of the screen.
#include <algorithm>

#include "engine/core/Math.h"

namespace zelvorn_window {

inline constexpr engine::Vec3 kTowardLight{-0.35f, 0.8f, -0.55f};  // world direction to the light (normalised in use)
inline constexpr float kAmbient = 0.38f;  // share of the colour that faces turned away from the light keep

// The shade of a face with outward normal `normal`, away from its edges (wrapped diffuse: faces
// turned from the light still show their shape).
inline engine::Color Lit(engine::Color color, engine::Vec3 normal) {
  const float wrapped = glm::dot(normal, glm::normalize(kTowardLight)) * 0.5f + 0.5f;
  const float light = kAmbient + (1.0f - kAmbient) * wrapped * wrapped;
  return {color.r * light, color.g * light, color.b * light, color.a};
}

// The backdrop behind the scene at screen point (`u`, `v`) (0..1 each; v = 0 at the bottom): the
// camera's background, lighter towards the top and darker towards the bottom and the corners.
inline engine::Color BackdropAt(engine::Color background, float u, float v) {
  const float lift = 0.55f + 0.9f * std::clamp(v, 0.0f, 1.0f);
  const float corner = glm::length(engine::Vec2(u - 0.5f, (v - 0.5f) * 0.8f));
  const float shade = 1.0f - 0.35f * glm::smoothstep(0.35f, 0.85f, corner);
  const auto channel = [&](float c) { return std::min(1.0f, c * lift + 0.03f * lift) * shade; };
  return {channel(background.r), channel(background.g), channel(background.b), 1.0f};
}

}  // namespace zelvorn_window
