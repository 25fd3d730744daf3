/*
 * Copies a mesh into GL buffers that can be drawn with one call. The constructor joins the
 * sub-meshes' indices, fills in missing normals and uvs, interleaves the vertices and records the
 * layout in a vertex array. It also decides once whether the mesh counts as having a uv square per
 * face. Nothing is read from the mesh afterwards, so later changes to it don't show in these
 * buffers.
 */
#include "app/window/MeshBuffers.h"

#include <vector>

#include "engine/mesh/Mesh.h"

namespace zelvorn_window {

namespace {

struct Vertex {
  engine::Vec3 position;
  engine::Vec3 normal;
  engine::Vec2 uv;  // zero for meshes without uvs
};

// Indices are joined without an offset, since all sub-meshes index the same vertex array.
std::vector<uint32_t> AllTriangles(const engine::Mesh& mesh) {
  std::vector<uint32_t> all;
  for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
    const auto indices = mesh.Indices(subMesh);
    all.insert(all.end(), indices.begin(), indices.end());
  }
  return all;
}

// Area-weighted face normals summed at each corner: triangles wind counter-clockwise seen from
// outside, so cross(b - a, c - a) points outwards.
std::vector<engine::Vec3> SmoothNormals(const engine::Mesh& mesh, const std::vector<uint32_t>& triangles) {
  const auto positions = mesh.Vertices();
  std::vector<engine::Vec3> normals(positions.size(), engine::Vec3(0.0f));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const engine::Vec3 a = positions[triangles[i]], b = positions[triangles[i + 1]], c = positions[triangles[i + 2]];
    // Left unnormalised on purpose: the length is twice the triangle's area, so large faces weigh
    // more in the sum.
    const engine::Vec3 face = glm::cross(b - a, c - a);
    for (size_t k = 0; k < 3; ++k) normals[triangles[i + k]] += face;
  }
  // A vertex in no triangle, or one whose faces cancel out, has a zero sum; normalising that would
  // give NaN, so it points up instead.
  for (engine::Vec3& n : normals) n = glm::length(n) > 0.0f ? glm::normalize(n) : engine::kUp;
  return normals;
}

// Flat-shaded (each triangle's corners share one normal) with uvs: faces that each carry their own
// uv square, as the built-in cube and meshes merged from cubes do.
bool HasUvSquaresPerFace(const engine::Mesh& mesh, const std::vector<uint32_t>& triangles) {
  if (mesh.Uvs().empty() || mesh.Normals().empty()) return false;
  const auto normals = mesh.Normals();
  // Compares the normals at each triangle's corners, with a small tolerance for rounding. The uvs
  // only need to exist; their values aren't examined.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const engine::Vec3 n = normals[triangles[i]];
    if (glm::distance(n, normals[triangles[i + 1]]) > 1e-4f || glm::distance(n, normals[triangles[i + 2]]) > 1e-4f)
      return false;
  }
  return true;
}

}  // namespace

MeshBuffers::MeshBuffers(const engine::Mesh& mesh) {
  const std::vector<uint32_t> triangles = AllTriangles(mesh);
  const auto positions = mesh.Vertices();
  const std::vector<engine::Vec3> normals =
      mesh.Normals().empty() ? SmoothNormals(mesh, triangles)
                             : std::vector<engine::Vec3>(mesh.Normals().begin(), mesh.Normals().end());
  const auto uvs = mesh.Uvs();
  std::vector<Vertex> vertices(positions.size());
  // Normals and uvs, where the mesh has them, must cover every vertex, as they are read by the
  // same index.
  for (size_t i = 0; i < positions.size(); ++i)
    vertices[i] = {positions[i], normals[i], uvs.empty() ? engine::Vec2(0.0f) : uvs[i]};
  uvSquaresPerFace_ = HasUvSquaresPerFace(mesh, triangles);
  indexCount_ = static_cast<GLsizei>(triangles.size());

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &indices_);
  // The index buffer binding is stored in the bound vertex array, which is why Draw needs to bind
  // only that. Unbinding it before the vertex array would lose it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(uint32_t)), triangles.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
}

MeshBuffers::~MeshBuffers() {
  glDeleteBuffers(1, &indices_);
  glDeleteBuffers(1, &vertices_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void MeshBuffers::Draw() const {
  // A mesh without triangles still has valid buffers but draws nothing.
  if (indexCount_ == 0) return;
  glBindVertexArray(vertexArray_);
  // With an index buffer bound, the null pointer means an offset of 0 into it.
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace zelvorn_window
