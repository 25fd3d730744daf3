/*
 * Fills the viewport with one shaded triangle whose corners the vertex shader works out from
 * gl_VertexID, so there is no vertex buffer to fill or keep.
 */
#include "app/window/BackdropRenderer.h"

#include "app/window/GlFunctions.h"

namespace zelvorn_window {

namespace {

// One triangle that covers the screen; v runs 0 at the bottom edge to 1 at the top one.
constexpr const char* kVertexShader = R"(out vec2 vScreen;
void main() {
  vec2 corner = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vScreen = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Mirrors BackdropAt in SceneLook.h.
constexpr const char* kFragmentShader = R"(uniform vec4 uBackground;
in vec2 vScreen;
out vec4 fragColor;
void main() {
  float lift = 0.55 + 0.9 * clamp(vScreen.y, 0.0, 1.0);
  vec3 color = min(vec3(1.0), uBackground.rgb * lift + 0.03 * lift);
  float corner = length(vec2(vScreen.x - 0.5, (vScreen.y - 0.5) * 0.8));
  color *= 1.0 - 0.35 * smoothstep(0.35, 0.85, corner);
  fragColor = vec4(color, 1.0);
}
)";

}  // namespace

// The core profile draws nothing without a bound vertex array, so an empty one is kept for Draw.
BackdropRenderer::BackdropRenderer() : program_(kVertexShader, kFragmentShader) { glGenVertexArrays(1, &vertexArray_); }

BackdropRenderer::~BackdropRenderer() { glDeleteVertexArrays(1, &vertexArray_); }

void BackdropRenderer::Draw(engine::Color background) {
  program_.Use();
  program_.Set("uBackground", background);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vertexArray_);
  // Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in clip space; what reaches past 1
  // is clipped.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Clearing the depth buffer obeys this mask too, so leaving it off would make later depth clears
  // do nothing.
  glDepthMask(GL_TRUE);
}

}  // namespace zelvorn_window
