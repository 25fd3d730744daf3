// The built-in meshes: their shape, their normals and the way their triangles wind.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "engine/mesh/BuiltinMesh.h"

using engine::BuiltinMesh;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

namespace {

// Checks the cube and sphere that BuiltinMesh returns by name. Two tests pin each shape on its own
// terms: the cube by its counts, bounds and uv corners, the sphere by its radius and radial
// normals. The parameterised suite then puts both through the same triangle checks. Both shapes
// are convex and centred on the origin, which lets the checks use a position as an outward
// direction.
constexpr float kTolerance = 1e-5f;

TEST(BuiltinCube, HasFourVerticesOnEachFaceCarryingThatFacesNormal) {
  const auto cube = BuiltinMesh("cube");
  ASSERT_NE(cube, nullptr);
  ASSERT_EQ(cube->VertexCount(), 24u);
  ASSERT_EQ(cube->SubMeshCount(), 1);
  EXPECT_EQ(cube->Indices(0).size(), 36u) << "12 triangles";
  EXPECT_EQ(cube->LocalBounds().min, Vec3(-0.5f));
  EXPECT_EQ(cube->LocalBounds().max, Vec3(0.5f));

  // Per face normal: how many vertices carry it, and which uv corners they use.
  std::map<std::tuple<float, float, float>, std::vector<Vec2>> faces;
  for (size_t i = 0; i < cube->VertexCount(); ++i) {
    const Vec3 n = cube->Normals()[i], p = cube->Vertices()[i];
    EXPECT_FLOAT_EQ(glm::dot(p, n), 0.5f) << "vertex " << i << " lies on the face its normal names";
    // The float keys are matched exactly, so normals of one face that differed in the last bit
    // would form a seventh group. Vertices arrive in mesh order, which makes the uv comparison
    // below one of order too.
    faces[{n.x, n.y, n.z}].push_back(cube->Uvs()[i]);
  }
  ASSERT_EQ(faces.size(), 6u);
  for (const auto& [normal, uvs] : faces) {
    const auto [x, y, z] = normal;
    EXPECT_FLOAT_EQ(std::abs(x) + std::abs(y) + std::abs(z), 1.0f) << "an axis";
    EXPECT_EQ(uvs, (std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  }
}

TEST(BuiltinSphere, LiesOnRadiusHalfWithRadialNormals) {
  const auto sphere = BuiltinMesh("sphere");
  ASSERT_NE(sphere, nullptr);
  ASSERT_EQ(sphere->SubMeshCount(), 1);
  ASSERT_EQ(sphere->Normals().size(), sphere->VertexCount());
  for (size_t i = 0; i < sphere->VertexCount(); ++i) {
    EXPECT_NEAR(glm::length(sphere->Vertices()[i]), 0.5f, kTolerance) << i;
    // A point at radius 0.5, doubled, is its own unit direction from the centre.
    EXPECT_NEAR(glm::distance(sphere->Normals()[i], sphere->Vertices()[i] * 2.0f), 0.0f, kTolerance) << i;
  }
  EXPECT_NEAR(sphere->LocalBounds().max.y, 0.5f, kTolerance);
  EXPECT_NEAR(sphere->LocalBounds().min.y, -0.5f, kTolerance);
}

class EveryBuiltin : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryBuiltin, TrianglesHaveAreaAndWindOutwards) {
  const auto mesh = BuiltinMesh(GetParam());
  ASSERT_NE(mesh, nullptr);
  const auto indices = mesh->Indices(0);
  ASSERT_EQ(indices.size() % 3, 0u);
  for (size_t t = 0; t < indices.size(); t += 3) {
    const Vec3 a = mesh->Vertices()[indices[t]], b = mesh->Vertices()[indices[t + 1]];
    const Vec3 c = mesh->Vertices()[indices[t + 2]];
    // The length is twice the triangle's area; the direction follows the winding by the right-hand
    // rule.
    const Vec3 facing = glm::cross(b - a, c - a);
    EXPECT_GT(glm::length(facing), kTolerance) << "triangle " << t / 3 << " has no area";
    // a + b + c is three times the triangle's centroid, so it points from the origin out through
    // the triangle.
    EXPECT_GT(glm::dot(facing, a + b + c), 0.0f) << "triangle " << t / 3 << " faces the centre";
    EXPECT_GT(glm::dot(facing, mesh->Normals()[indices[t]]), 0.0f) << "triangle " << t / 3;
  }
  for (const Vec3& n : mesh->Normals()) EXPECT_NEAR(glm::length(n), 1.0f, kTolerance);
}

TEST_P(EveryBuiltin, IsOneSharedInstance) { EXPECT_EQ(BuiltinMesh(GetParam()), BuiltinMesh(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Builtins, EveryBuiltin, ::testing::Values("cube", "sphere"));

TEST(BuiltinMesh, OtherNamesGiveNone) {
  EXPECT_EQ(BuiltinMesh(""), nullptr);
  EXPECT_EQ(BuiltinMesh("Cube"), nullptr);
}

}  // namespace
