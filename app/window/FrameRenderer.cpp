#include "app/window/FrameRenderer.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace zelvorn_window {

FrameRenderer::FrameRenderer(const std::filesystem::path& assetsFolder, bool debugLines)
    : lines_(debugLines ? std::make_unique<LineRenderer>() : nullptr), ui_(assetsFolder) {}

void FrameRenderer::Draw(engine::Engine& engine, engine::Vec2 size, float seconds, std::string_view banner) {
  glViewport(0, 0, static_cast<GLsizei>(size.x), static_cast<GLsizei>(size.y));
  const std::optional<SceneView> view = scene_.Draw(engine, size, seconds);
  // Asking for the physics world makes one; without debug lines the window never does.
  if (lines_ && view) lines_->Draw(engine.System<engine::PhysicsWorld>().DebugLines(), *view);
  ui_.Draw(engine, size, seconds, view, banner);
}

}  // namespace zelvorn_window
