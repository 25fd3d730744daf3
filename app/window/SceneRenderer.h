#pragma once
// Draws the 3D scene over a gradient backdrop: every visible MeshRenderer with its MeshFilter's
// mesh, in its colour, under one directional light with wrapped shading (SceneLook.h), bevelled
// edges (a light rim where faces meet towards the light, a dark one away from it), and occlusion
// in the inside corners between grid cubes. Surfaces (MeshSurface) add their patterns: warning
// stripes, a checkerboard, a pulsing outlined ghost drawn over everything, and bursts that grow
// and fade. Opaque renderers first; then translucent ones blended far to near without writing
// depth; then ghosts and bursts over everything. The view is that of the first active Camera; without one the screen is
// cleared to kNoCameraBackground and nothing is drawn. Needs a current context.
#include <map>
#include <optional>

#include "app/window/BackdropRenderer.h"
#include "app/window/GlProgram.h"
#include "app/window/MeshCache.h"
#include "app/window/SceneLook.h"
#include "app/window/SceneView.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace zelvorn_window {

class SceneRenderer {
 public:
  static constexpr engine::Color kNoCameraBackground{0.05f, 0.05f, 0.06f, 1.0f};
  static constexpr float kBurstSeconds = 0.3f;  // a burst's growth and fade, in window seconds

  SceneRenderer();

  // Clears the viewport (`viewportSize` px, already set with glViewport) and draws the scene,
  // its animated surfaces `seconds` further on; returns the view it used, none without a camera.
  std::optional<SceneView> Draw(const engine::Engine& engine, engine::Vec2 viewportSize, float seconds);

 private:
  // Window seconds since `object` was first drawn as a burst.
  float BurstAge(engine::SceneObject& object);

  BackdropRenderer backdrop_;
  GlProgram program_;
  MeshCache meshes_;
  float clock_ = 0.0f;  // window seconds drawn so far
  std::map<const engine::SceneObject*, std::pair<engine::Ref<engine::SceneObject>, float>> burstsSeen_;
};

}  // namespace zelvorn_window
