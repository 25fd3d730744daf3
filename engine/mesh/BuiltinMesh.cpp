/*
 * Generates the cube and the sphere in code and hands them out by name as shared, read-only
 * meshes. Each maker builds parallel position, normal and uv arrays, then a single index list.
 * Vertices are set before sub-meshes, because Mesh refuses indices that reach past the vertices it
 * already holds.
 */
#include "engine/mesh/BuiltinMesh.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Mesh MakeCube() {
  struct Face {
    Vec3 normal, right, up;  // right x up == normal, so the corners below wind outwards
  };
  constexpr std::array<Face, 6> faces{{
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  }};
  constexpr std::array<Vec2, 4> corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  for (const Face& face : faces) {
    // Index of the face's first corner: 0, 4, 8 and so on up to 20. Faces share no vertices, since
    // a shared corner would need a different normal for each face.
    const auto first = static_cast<uint32_t>(positions.size());
    for (const Vec2& uv : corners) {
      // Shifts the uv from 0..1 to -0.5..0.5 along the face's two axes. On the first face, uv
      // (0,0) lands at (0.5, -0.5, 0.5).
      positions.push_back(0.5f * face.normal + (uv.x - 0.5f) * face.right + (uv.y - 0.5f) * face.up);
      normals.push_back(face.normal);
      uvs.push_back(uv);
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  Mesh cube("cube");
  cube.SetVertices(std::move(positions), std::move(normals), std::move(uvs));
  cube.SetSubMeshes({std::move(indices)});
  return cube;
}

Mesh MakeSphere() {
  constexpr uint32_t kSegments = 24;
  constexpr uint32_t kRings = 16;
  constexpr float kRadius = 0.5f;
  std::vector<Vec3> positions, normals;
  std::vector<Vec2> uvs;
  // One row of kSegments + 1 vertices per ring boundary; the seam column is doubled so that u
  // runs from 0 to 1 without wrapping.
  for (uint32_t ring = 0; ring <= kRings; ++ring) {
    const float v = static_cast<float>(ring) / kRings;
    // Row v = 0 gets angle pi, the bottom pole, and v = 1 gets angle 0, the top, so v rises with
    // y.
    const float polar = std::numbers::pi_v<float> * (1.0f - v);  // from the top pole down
    for (uint32_t segment = 0; segment <= kSegments; ++segment) {
      const float u = static_cast<float>(segment) / kSegments;
      const float azimuth = 2.0f * std::numbers::pi_v<float> * u;
      // At the equator, u = 0 faces +z and u = 0.25 faces +x. The vector has unit length, so it
      // serves both as the normal and, scaled by the radius, as the position.
      const Vec3 normal(std::sin(polar) * std::sin(azimuth), std::cos(polar), std::sin(polar) * std::cos(azimuth));
      positions.push_back(kRadius * normal);
      normals.push_back(normal);
      uvs.push_back({u, v});
    }
  }
  std::vector<uint32_t> indices;
  // Rows are kSegments + 1 = 25 vertices long, so at(1, 0) is 25. The 17 rows make 425 vertices,
  // well within 16-bit indices.
  const auto at = [](uint32_t ring, uint32_t segment) { return ring * (kSegments + 1) + segment; };
  for (uint32_t ring = 0; ring < kRings; ++ring) {
    for (uint32_t segment = 0; segment < kSegments; ++segment) {
      // Seen from outside, a is bottom left, b bottom right, c top right and d top left, so both
      // a, b, c and a, c, d wind counter-clockwise.
      const uint32_t a = at(ring, segment), b = at(ring, segment + 1);
      const uint32_t c = at(ring + 1, segment + 1), d = at(ring + 1, segment);
      // The quads at the poles shrink to triangles: leave out the half with no area.
      if (ring != 0) indices.insert(indices.end(), {a, b, c});
      if (ring != kRings - 1) indices.insert(indices.end(), {a, c, d});
    }
  }
  Mesh sphere("sphere");
  sphere.SetVertices(std::move(positions), std::move(normals), std::move(uvs));
  sphere.SetSubMeshes({std::move(indices)});
  return sphere;
}

}  // namespace

std::shared_ptr<const Mesh> BuiltinMesh(std::string_view name) {
  // The first call builds both meshes whichever name it asks for. Initialisation of function-local
  // statics is thread-safe in C++.
  static const auto cube = std::make_shared<const Mesh>(MakeCube());
  static const auto sphere = std::make_shared<const Mesh>(MakeSphere());
  if (name == "cube") return cube;
  if (name == "sphere") return sphere;
  return nullptr;
}

}  // namespace engine
