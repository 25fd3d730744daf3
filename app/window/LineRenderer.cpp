/*
 * Turns debug lines into coloured vertex pairs and draws them in one call. The constructor records
 * the vertex layout once in a vertex array; Draw refills the buffer behind it each time, so
 * nothing carries over between calls.
 */
#include "app/window/LineRenderer.h"

namespace zelvorn_window {

namespace {

constexpr const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The attribute pointers in the constructor read this layout by offset, so a changed field type
// needs a changed pointer call.
struct LineVertex {
  engine::Vec3 position;
  engine::Color color;
};

}  // namespace

LineRenderer::LineRenderer() : program_(kVertexShader, kFragmentShader) {
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glEnableVertexAttribArray(0);
  // Records the buffer bound at this moment in the vertex array, so the bind above has to come
  // first.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<void*>(offsetof(LineVertex, color)));
  glBindVertexArray(0);
}

LineRenderer::~LineRenderer() {
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void LineRenderer::Draw(const std::vector<engine::DebugLine>& lines, const SceneView& view) {
  if (lines.empty()) return;
  std::vector<LineVertex> vertices;
  vertices.reserve(lines.size() * 2);
  for (const engine::DebugLine& line : lines) {
    // Both ends carry the line's colour; three lines make six vertices.
    vertices.push_back({line.from, line.color});
    vertices.push_back({line.to, line.color});
  }
  program_.Use();
  program_.Set("uViewProjection", view.ViewProjection());
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Gives the buffer fresh storage on each call, so the number of lines may change freely.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(LineVertex)), vertices.data(),
               GL_STREAM_DRAW);
  // Over everything: the probe's rays start inside the cubes they probe from.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
  // Blending is switched back off, while depth testing stays off on return.
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace zelvorn_window
