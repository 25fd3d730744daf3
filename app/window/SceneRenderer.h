#pragma once
// Draws the 3D scene: every visible MeshRenderer with its MeshFilter's mesh, in its colour, under
// one directional light with wrapped (half-Lambert) shading and an ambient floor, and a darker
// rim along the edges of the mesh's bounding box (cubes side by side stay countable). Opaque
// renderers first; then the translucent ones (preview cube, zones) blended by their alpha, far to
// near, without writing depth. The view is that of the first active Camera; without one the
// screen is cleared to kNoCameraBackground and nothing is drawn. Needs a current context.
#include <optional>

#include "app/window/GlProgram.h"
#include "app/window/MeshCache.h"
#include "app/window/SceneView.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace zelvorn_window {

class SceneRenderer {
 public:
  static constexpr engine::Color kNoCameraBackground{0.05f, 0.05f, 0.06f, 1.0f};
  static constexpr engine::Vec3 kTowardLight{-0.35f, 0.8f, -0.55f};  // world direction to the light (normalised in use)
  static constexpr float kAmbient = 0.38f;  // share of the colour that faces turned away from the light keep

  SceneRenderer();

  // Clears the viewport (`viewportSize` px, already set with glViewport) and draws the scene;
  // returns the view it used, none without a camera.
  std::optional<SceneView> Draw(const engine::Engine& engine, engine::Vec2 viewportSize);

 private:
  GlProgram program_;
  MeshCache meshes_;
};

}  // namespace zelvorn_window
