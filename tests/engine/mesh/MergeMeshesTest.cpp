// Merging meshes: one sub-mesh, vertices placed by each entry's matrix, normals kept true.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/MergeMeshes.h"
#include "engine/platform/Log.h"

using engine::BuiltinMesh;
using engine::IndexFormat;
using engine::Mat4;
using engine::MergeEntry;
using engine::MergeMeshes;
using engine::Mesh;
using engine::Vec3;

namespace {

// Merges small meshes and compares the result with values worked out from the inputs. The first
// tests cover where vertices land, how indices shift from piece to piece and which sub-mesh is
// taken. The normals are then tried under stretching, mirroring and flattening matrices. The last
// tests cover the 16-bit limit, entries that get left out and an empty list, with a LogCapture
// counting the errors where refusals are expected.
constexpr float kTolerance = 1e-5f;

// Each glm call multiplies on the right, so a vertex is scaled first, then turned about y, then
// moved. Scaling therefore acts along the mesh's own axes and leaves the position untouched.
Mat4 Placed(Vec3 position, float yawDegrees, Vec3 scale) {
  Mat4 m = glm::translate(Mat4(1.0f), position);
  m = glm::rotate(m, glm::radians(yawDegrees), Vec3(0, 1, 0));
  return glm::scale(m, scale);
}

std::vector<uint32_t> IndicesOf(const Mesh& mesh, int subMesh) {
  return {mesh.Indices(subMesh).begin(), mesh.Indices(subMesh).end()};
}

TEST(MergeMeshes, TwoCubesBecomeOneSubMeshAtTheirWorldPositions) {
  const auto cube = BuiltinMesh("cube");
  const std::vector<MergeEntry> entries{{cube, 0, Placed({3, 0, 0}, 0, Vec3(1))},
                                        {cube, 0, Placed({0, 1, -2}, 90, Vec3(2))}};
  const Mesh merged = MergeMeshes(entries);

  ASSERT_EQ(merged.SubMeshCount(), 1);
  ASSERT_EQ(merged.VertexCount(), 48u);
  EXPECT_EQ(merged.Format(), IndexFormat::UInt16);
  for (size_t piece = 0; piece < 2; ++piece) {
    for (size_t i = 0; i < 24; ++i) {
      // The fourth component is 1 so that the matrix's translation applies.
      const Vec3 expected(entries[piece].transform * glm::vec4(cube->Vertices()[i], 1.0f));
      EXPECT_NEAR(glm::distance(merged.Vertices()[24 * piece + i], expected), 0.0f, kTolerance) << piece << "/" << i;
      EXPECT_EQ(merged.Uvs()[24 * piece + i], cube->Uvs()[i]);
    }
  }
  EXPECT_NEAR(glm::distance(merged.Vertices()[0], Vec3(3.5f, -0.5f, 0.5f)), 0.0f, kTolerance)
      << "the first corner of the first cube, moved 3 along x";
  // Both extremes come from the second cube: doubled, it reaches 1 each way from (0, 1, -2), and a
  // quarter turn maps it onto itself, giving x from -1 and y up to 2. The first cube only spans x
  // 2.5 to 3.5 and y -0.5 to 0.5.
  EXPECT_NEAR(merged.LocalBounds().min.x, -1.0f, kTolerance);
  EXPECT_NEAR(merged.LocalBounds().max.y, 2.0f, kTolerance);

  std::vector<uint32_t> expected = IndicesOf(*cube, 0);
  // The second cube's vertices follow the first's 24, so its index 0 becomes 24.
  for (uint32_t index : IndicesOf(*cube, 0)) expected.push_back(index + 24);
  EXPECT_EQ(IndicesOf(merged, 0), expected);
}

TEST(MergeMeshes, EachEntryBringsOnlyItsChosenSubMesh) {
  auto piece = std::make_shared<Mesh>("two parts");
  ASSERT_TRUE(piece->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  ASSERT_TRUE(piece->SetSubMeshes({{0, 1, 2}, {0, 2, 3}}));

  const Mesh first = MergeMeshes(std::vector<MergeEntry>{{piece, 0, Mat4(1.0f)}, {piece, 0, Mat4(1.0f)}});
  ASSERT_EQ(first.SubMeshCount(), 1);
  // Sub-mesh 0 never uses vertex 3, yet that vertex is still copied. The second piece thus starts
  // at 4, and its 0, 1, 2 become 4, 5, 6.
  EXPECT_EQ(IndicesOf(first, 0), (std::vector<uint32_t>{0, 1, 2, 4, 5, 6}));
  EXPECT_EQ(first.VertexCount(), 8u) << "the whole vertex list of each piece";

  const Mesh second = MergeMeshes(std::vector<MergeEntry>{{piece, 1, Mat4(1.0f)}});
  EXPECT_EQ(IndicesOf(second, 0), (std::vector<uint32_t>{0, 2, 3}));
}

// Whatever the matrix, a merged normal stays unit length, square to its face and outwards.
struct NamedMatrix {
  const char* name;
  Mat4 matrix;
  friend void PrintTo(const NamedMatrix& m, std::ostream* out) { *out << m.name; }
};

class MergedNormals : public ::testing::TestWithParam<NamedMatrix> {};

TEST_P(MergedNormals, StayPerpendicularToTheirFacesAndPointOut) {
  const Mat4& transform = GetParam().matrix;
  const Mesh merged = MergeMeshes(std::vector<MergeEntry>{{BuiltinMesh("cube"), 0, transform}});
  // The cube is centred on its origin, so the image of the origin is the centre of the merged
  // shape. Outwards has to be measured from there once the piece has been moved.
  const Vec3 centre(transform * glm::vec4(0, 0, 0, 1));
  const auto indices = merged.Indices(0);
  for (size_t t = 0; t < indices.size(); t += 3) {
    const Vec3 a = merged.Vertices()[indices[t]], b = merged.Vertices()[indices[t + 1]];
    const Vec3 c = merged.Vertices()[indices[t + 2]];
    for (size_t k = 0; k < 3; ++k) {
      const Vec3 n = merged.Normals()[indices[t + k]];
      EXPECT_NEAR(glm::length(n), 1.0f, kTolerance);
      // Under an uneven stretch, normals multiplied by the matrix like positions would lean away
      // from their faces; this and the next check catch that.
      EXPECT_NEAR(glm::dot(n, b - a), 0.0f, kTolerance) << "triangle " << t / 3;
      EXPECT_NEAR(glm::dot(n, c - a), 0.0f, kTolerance) << "triangle " << t / 3;
      // The direction is judged from the centre and not from the winding, because a mirroring
      // matrix reverses the winding of the positions.
      EXPECT_GT(glm::dot(n, a - centre), 0.0f) << "triangle " << t / 3 << " normal points inwards";
    }
  }
}

// The first matrix turns the cube before an uneven scale, which also shears it. The second has a
// negative determinant, -1 · 2 · 1 = -2, the case where a normal can come out pointing inwards.
INSTANTIATE_TEST_SUITE_P(Matrices, MergedNormals,
                         ::testing::Values(NamedMatrix{"rotated_and_stretched",
                                                       glm::rotate(Placed({1, 2, 3}, 30, {3, 1, 0.5f}),
                                                                   glm::radians(40.0f), Vec3(1, 0, 1))},
                                           NamedMatrix{"mirrored", Placed(Vec3(0.0f), 20, {-1, 2, 1})}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MergeMeshes, FlattenedPieceKeepsFiniteNormals) {
  // A y scale of 0 makes the matrix singular, so it has no inverse to derive normals from.
  const Mesh merged = MergeMeshes(std::vector<MergeEntry>{{BuiltinMesh("cube"), 0, Placed(Vec3(0.0f), 0, {1, 0, 1})}});
  for (size_t i = 0; i < merged.VertexCount(); ++i) {
    const Vec3 before = BuiltinMesh("cube")->Normals()[i], after = merged.Normals()[i];
    // The side faces collapse to lines and must give a zero normal. A NaN from normalising a zero
    // vector would fail here, since NaN equals nothing.
    EXPECT_EQ(after, before.y != 0.0f ? before : Vec3(0.0f)) << "only the flat faces keep a direction; vertex " << i;
  }
}

struct LimitCase {
  int cubes;
  IndexFormat format;
  size_t vertices;  // 0: refused
  friend void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.cubes << " cubes, " << (c.format == IndexFormat::UInt16 ? "16" : "32") << "-bit";
  }
};

class MergeLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MergeLimit, SixteenBitResultRefusesWhatItCannotAddress) {
  const LimitCase& c = GetParam();
  const std::vector<MergeEntry> entries(static_cast<size_t>(c.cubes), MergeEntry{BuiltinMesh("cube"), 0, Mat4(1.0f)});
  engine::LogCapture log;
  const Mesh merged = MergeMeshes(entries, c.format);
  EXPECT_EQ(merged.VertexCount(), c.vertices);
  EXPECT_EQ(merged.Indices(0).size(), c.vertices ? 36u * static_cast<size_t>(c.cubes) : 0u);
  EXPECT_EQ(log.Lines().size(), c.vertices ? 0u : 1u);
}

// Each cube brings 24 vertices: 2730 of them make 65520, which fits, while one more makes 65544,
// above 65535. The last case shows that the same 2731 cubes merge with 32-bit indices.
INSTANTIATE_TEST_SUITE_P(Formats, MergeLimit,
                         ::testing::Values(LimitCase{2730, IndexFormat::UInt16, 65520},
                                           LimitCase{2731, IndexFormat::UInt16, 0},
                                           LimitCase{2731, IndexFormat::UInt32, 65544}));

TEST(MergeMeshes, UnusableEntriesAreLeftOutAndNamed) {
  const auto cube = BuiltinMesh("cube");
  engine::LogCapture log;
  // The third entry leaves its sub-mesh and matrix at their defaults and supplies all 24 vertices
  // of the result. Coming last, it also shows that a bad entry does not end the merge.
  const Mesh merged = MergeMeshes(std::vector<MergeEntry>{{nullptr, 0, Mat4(1.0f)}, {cube, 1, Mat4(1.0f)}, {cube}});
  EXPECT_EQ(merged.VertexCount(), 24u);
  EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{
                             {engine::LogLevel::Error, "merge entry 0 has no mesh; left out"},
                             {engine::LogLevel::Error, "merge entry 1: mesh \"cube\" has no sub-mesh 1; left out"}}));
}

TEST(MergeMeshes, NoEntriesGiveAnEmptyMesh) {
  const Mesh merged = MergeMeshes({});
  EXPECT_EQ(merged.VertexCount(), 0u);
  // Even an empty merge has its one sub-mesh, so Indices(0) can be asked for without a check.
  EXPECT_EQ(merged.SubMeshCount(), 1);
  EXPECT_TRUE(merged.Indices(0).empty());
}

}  // namespace
