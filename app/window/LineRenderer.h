#pragma once
// Draws the physics world's debug lines (rays of the neighbour probe and the like) over the scene,
// one pixel wide, on top of it. Needs a current context.
#include <vector>

#include "app/window/GlProgram.h"
#include "app/window/SceneView.h"
#include "engine/physics/DebugLine.h"

namespace zelvorn_window {

class LineRenderer {
 public:
  LineRenderer();
  ~LineRenderer();
  LineRenderer(const LineRenderer&) = delete;
  LineRenderer& operator=(const LineRenderer&) = delete;

  void Draw(const std::vector<engine::DebugLine>& lines, const SceneView& view);

 private:
  GlProgram program_;
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
};

}  // namespace zelvorn_window
