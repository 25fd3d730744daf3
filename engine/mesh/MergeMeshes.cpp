/*
 * Merges in two passes. The first picks the usable entries, totals their vertices and notes
 * whether any has normals or uvs. The second, run only when the total fits the index format,
 * appends each mesh's transformed vertices and the chosen sub-mesh's indices, shifted past the
 * vertices already there.
 */
#include "engine/mesh/MergeMeshes.h"

#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The inverse transpose of the matrix's linear part up to a positive factor: its cofactor
// matrix, sign-corrected for mirroring matrices. Unlike the inverse it stays defined for a
// matrix that flattens a piece, whose normals then keep the one direction left to them.
glm::mat3 NormalMatrix(const Mat4& transform) {
  const glm::mat3 m(transform);
  // For a scale of (2, 1, 1) the diagonal is (1, 2, 2), which is the inverse transpose (0.5, 1, 1)
  // times the determinant 2. UnitOrZero later removes that factor.
  glm::mat3 cofactor(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // The cofactor matrix carries the determinant as a factor, so a negative one would reverse the
  // normals without this change of sign.
  return glm::determinant(m) < 0.0f ? -cofactor : cofactor;
}

// A matrix that squashes a piece to a line or point has a zero cofactor matrix; dividing by the
// zero length would give NaN.
Vec3 UnitOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : Vec3(0.0f);
}

bool Usable(const MergeEntry& entry, size_t position) {
  const std::string which = "merge entry " + std::to_string(position);
  if (!entry.mesh) {
    LogError(which + " has no mesh; left out");
    return false;
  }
  if (entry.subMesh < 0 || entry.subMesh >= entry.mesh->SubMeshCount()) {
    LogError(which + ": mesh \"" + entry.mesh->Name() + "\" has no sub-mesh " + std::to_string(entry.subMesh) +
             "; left out");
    return false;
  }
  return true;
}

}  // namespace

Mesh MergeMeshes(std::span<const MergeEntry> entries, IndexFormat format) {
  std::vector<const MergeEntry*> used;
  size_t vertexCount = 0;
  bool anyNormals = false, anyUvs = false;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!Usable(entries[i], i)) continue;
    used.push_back(&entries[i]);
    // Counts the whole mesh, including vertices its chosen sub-mesh never uses. A mesh listed
    // twice counts twice.
    vertexCount += entries[i].mesh->VertexCount();
    anyNormals |= !entries[i].mesh->Normals().empty();
    anyUvs |= !entries[i].mesh->Uvs().empty();
  }

  Mesh merged("merged", format);
  // Checked before any array is filled. It also guarantees that base and base + index below fit in
  // 32 bits.
  if (vertexCount > MaxVertexCount(format)) {
    LogError("merged mesh: " + std::to_string(vertexCount) + " vertices are more than its indices can address (" +
             std::to_string(MaxVertexCount(format)) + "); nothing merged");
    return merged;
  }

  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  positions.reserve(vertexCount);
  if (anyNormals) normals.reserve(vertexCount);
  if (anyUvs) uvs.reserve(vertexCount);
  for (const MergeEntry* entry : used) {
    const Mesh& mesh = *entry->mesh;
    // Vertices appended by earlier entries. After a 24-vertex cube, index 5 of the next mesh
    // becomes 29.
    const auto base = static_cast<uint32_t>(positions.size());
    // The w of 1 lets the matrix's translation act. The resulting w is dropped without a division,
    // so the transform is taken to be affine.
    for (const Vec3& p : mesh.Vertices()) positions.push_back(Vec3(entry->transform * glm::vec4(p, 1.0f)));
    if (anyNormals) {
      const glm::mat3 normalMatrix = NormalMatrix(entry->transform);
      for (const Vec3& n : mesh.Normals()) normals.push_back(UnitOrZero(normalMatrix * n));
      // Pads with zeros for a mesh without normals and changes nothing for one that has them.
      // Without the padding, later normals would slide onto the wrong vertices; the uvs below work
      // the same way.
      normals.resize(positions.size(), Vec3(0.0f));
    }
    if (anyUvs) {
      uvs.insert(uvs.end(), mesh.Uvs().begin(), mesh.Uvs().end());
      uvs.resize(positions.size(), Vec2(0.0f));
    }
    for (uint32_t index : mesh.Indices(entry->subMesh)) indices.push_back(base + index);
  }
  merged.SetVertices(std::move(positions), std::move(normals), std::move(uvs));
  merged.SetSubMeshes({std::move(indices)});
  return merged;
}

}  // namespace engine
