#pragma once
// One mesh on the GPU: positions, normals and uvs interleaved, every sub-mesh's triangles in one index
// list (a renderer has one colour, so one draw call covers them all). Needs a current context.
#include "app/window/GlFunctions.h"

namespace engine {
class Mesh;
}

namespace zelvorn_window {

class MeshBuffers {
 public:
  // Uploads `mesh`; a mesh without normals gets smooth ones made from its triangles.
  explicit MeshBuffers(const engine::Mesh& mesh);
  ~MeshBuffers();
  MeshBuffers(const MeshBuffers&) = delete;
  MeshBuffers& operator=(const MeshBuffers&) = delete;

  // Draws the triangles with the vertex attributes at locations 0 (position), 1 (normal) and 2 (uv).
  void Draw() const;
  // Every face carries its own 0..1 uv square (flat-shaded, with uvs): the faces' edges can be
  // found from the uvs, also on a mesh merged from many cubes.
  bool UvSquaresPerFace() const { return uvSquaresPerFace_; }

 private:
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei indexCount_ = 0;
  bool uvSquaresPerFace_ = false;
};

}  // namespace zelvorn_window
