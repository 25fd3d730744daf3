#pragma once
// Draws one whole frame of the game from the engine's models: the 3D scene, the physics debug
// lines when asked for, and the UI on top. Reads the engine and changes nothing the game sees
// but the canvases' screen size. Needs a current context; draws into the bound framebuffer.
#include <filesystem>
#include <memory>
#include <string_view>

#include "app/window/LineRenderer.h"
#include "app/window/SceneRenderer.h"
#include "app/window/UiRenderer.h"

namespace engine {
class Engine;
}

namespace zelvorn_window {

class FrameRenderer {
 public:
  FrameRenderer(const std::filesystem::path& assetsFolder, bool debugLines);

  // A frame on a framebuffer of `size` px, the UI's effects `seconds` further on, with the
  // window's `banner` over it, if any.
  void Draw(engine::Engine& engine, engine::Vec2 size, float seconds, std::string_view banner = {});

 private:
  SceneRenderer scene_;
  std::unique_ptr<LineRenderer> lines_;  // only with debug lines
  UiRenderer ui_;
};

}  // namespace zelvorn_window
