#pragma once
// Paints the backdrop behind the scene: the camera's background as a vertical gradient with a
// soft darkening towards the corners (SceneLook.h). Needs a current context.
#include "app/window/GlProgram.h"
#include "engine/core/Math.h"

namespace zelvorn_window {

class BackdropRenderer {
 public:
  BackdropRenderer();
  ~BackdropRenderer();
  BackdropRenderer(const BackdropRenderer&) = delete;
  BackdropRenderer& operator=(const BackdropRenderer&) = delete;

  // Covers the whole viewport, writing no depth.
  void Draw(engine::Color background);

 private:
  GlProgram program_;
  unsigned vertexArray_ = 0;
};

}  // namespace zelvorn_window
