/*
 * Keeps a mesh's arrays consistent with each other. Each setter tests its input against the stored
 * state first and assigns only when all tests pass, so a refusal changes nothing. Vertices and
 * sub-meshes are checked against each other, which means a new mesh needs its vertices before any
 * triangles.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::string FormatName(IndexFormat format) { return format == IndexFormat::UInt16 ? "16-bit" : "32-bit"; }

// One past the highest vertex any sub-mesh uses: the fewest vertices the mesh may have.
size_t VerticesUsed(const std::vector<std::vector<uint32_t>>& subMeshes) {
  // Stays 0 when there are no indices. Each index is widened to size_t before the 1 is added, so
  // that where size_t has 64 bits the highest 32-bit index does not wrap to 0.
  size_t used = 0;
  for (const auto& indices : subMeshes)
    for (uint32_t index : indices) used = std::max(used, size_t{index} + 1);
  return used;
}

}  // namespace

Mesh::Mesh(std::string name, IndexFormat format) : name_(std::move(name)), format_(format) {}

bool Mesh::Refuse(const std::string& why) const {
  LogError("mesh \"" + name_ + "\": " + why);
  return false;
}

bool Mesh::SetIndexFormat(IndexFormat format) {
  // Only narrowing can fail: a mesh of 70,000 vertices cannot go to UInt16, whose limit is 65,535.
  if (vertices_.size() > MaxVertexCount(format))
    return Refuse(std::to_string(vertices_.size()) + " vertices are more than " + FormatName(format) +
                  " indices can address (" + std::to_string(MaxVertexCount(format)) + ")");
  format_ = format;
  return true;
}

bool Mesh::SetVertices(std::vector<Vec3> positions, std::vector<Vec3> normals, std::vector<Vec2> uvs) {
  const size_t count = positions.size();
  if (!normals.empty() && normals.size() != count)
    return Refuse(std::to_string(normals.size()) + " normals for " + std::to_string(count) + " vertices");
  if (!uvs.empty() && uvs.size() != count)
    return Refuse(std::to_string(uvs.size()) + " uvs for " + std::to_string(count) + " vertices");
  if (count > MaxVertexCount(format_))
    return Refuse(std::to_string(count) + " vertices are more than " + FormatName(format_) + " indices can address (" +
                  std::to_string(MaxVertexCount(format_)) + "); make the mesh with IndexFormat::UInt32");
  // Sub-meshes whose highest index is 23 need 24 vertices, so 20 positions are refused. To shrink
  // a mesh below what its triangles use, replace the sub-meshes first.
  if (const size_t used = VerticesUsed(subMeshes_); count < used)
    return Refuse("the sub-meshes use vertex " + std::to_string(used - 1) + " but only " + std::to_string(count) +
                  " vertices are given");
  vertices_ = std::move(positions);
  normals_ = std::move(normals);
  uvs_ = std::move(uvs);
  // Reads vertices_ because positions has been moved from by now.
  bounds_ = Bounds::Enclosing(vertices_);
  return true;
}

bool Mesh::SetSubMeshes(std::vector<std::vector<uint32_t>> subMeshes) {
  // An empty list passes, as 0 is a multiple of 3, and still counts as a sub-mesh.
  for (size_t i = 0; i < subMeshes.size(); ++i)
    if (subMeshes[i].size() % 3 != 0)
      return Refuse("sub-mesh " + std::to_string(i) + " has " + std::to_string(subMeshes[i].size()) +
                    " indices, not whole triangles");
  // The value is one past the highest index, so equality is fine: with 24 vertices, index 23
  // passes and index 24 is refused.
  if (const size_t used = VerticesUsed(subMeshes); used > vertices_.size())
    return Refuse("a sub-mesh uses vertex " + std::to_string(used - 1) + " of " + std::to_string(vertices_.size()));
  subMeshes_ = std::move(subMeshes);
  return true;
}

std::span<const uint32_t> Mesh::Indices(int subMesh) const {
  // The returned span views the stored list, so it must not be used after a successful
  // SetSubMeshes.
  if (subMesh < 0 || subMesh >= SubMeshCount()) return {};
  return subMeshes_[static_cast<size_t>(subMesh)];
}

}  // namespace engine
