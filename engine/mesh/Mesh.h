#pragma once
// A triangle mesh: vertex positions with optional normals and texture coordinates, and
// sub-meshes that each list triangles by vertex index. Whatever is set, every index stays below
// VertexCount() and a 16-bit mesh never holds more vertices than its indices can address.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/mesh/Bounds.h"

namespace engine {

// Width of the indices a renderer uploads; the mesh keeps them as 32-bit values either way.
enum class IndexFormat { UInt16, UInt32 };

// Most vertices a mesh of `format` may hold: 65,535 for UInt16, 2^32 - 1 for UInt32.
constexpr size_t MaxVertexCount(IndexFormat format) {
  return format == IndexFormat::UInt16 ? size_t{0xFFFF} : size_t{0xFFFFFFFF};
}

class Mesh {
 public:
  // An empty mesh: no vertices, no sub-meshes. `name` only appears in messages.
  explicit Mesh(std::string name = "", IndexFormat format = IndexFormat::UInt16);

  const std::string& Name() const { return name_; }
  IndexFormat Format() const { return format_; }
  // False (format kept, an error logged) when the format cannot address the current vertices.
  bool SetIndexFormat(IndexFormat format);

  // Replaces the vertex arrays; `normals` and `uvs` are each empty or one per position, kept as
  // given. False (mesh unchanged, an error logged) when the lengths disagree, when the index
  // format cannot address that many vertices, or when a sub-mesh uses a vertex past the new end.
  bool SetVertices(std::vector<Vec3> positions, std::vector<Vec3> normals = {}, std::vector<Vec2> uvs = {});
  // Replaces every sub-mesh; each lists its triangles as three vertex indices apiece. False
  // (mesh unchanged, an error logged) when a list is not whole triangles or an index is not
  // below VertexCount().
  bool SetSubMeshes(std::vector<std::vector<uint32_t>> subMeshes);

  size_t VertexCount() const { return vertices_.size(); }
  std::span<const Vec3> Vertices() const { return vertices_; }  // in the mesh's own space
  std::span<const Vec3> Normals() const { return normals_; }    // empty, or one per vertex
  std::span<const Vec2> Uvs() const { return uvs_; }            // empty, or one per vertex
  int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  // Three indices per triangle; empty when `subMesh` is not in [0, SubMeshCount()).
  std::span<const uint32_t> Indices(int subMesh) const;
  // Box around the vertices in the mesh's own space; a zero box at the origin when empty.
  const Bounds& LocalBounds() const { return bounds_; }

 private:
  bool Refuse(const std::string& why) const;  // logs why, returns false

  std::string name_;
  IndexFormat format_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<std::vector<uint32_t>> subMeshes_;
  Bounds bounds_;
};

}  // namespace engine
