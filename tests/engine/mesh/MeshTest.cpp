// Meshes refuse contents that would break their indices, and leave themselves unchanged.
#include <gtest/gtest.h>

#include "engine/mesh/Mesh.h"
#include "engine/platform/Log.h"

using engine::IndexFormat;
using engine::Mesh;
using engine::Vec2;
using engine::Vec3;

namespace {

// Feeds a Mesh contents it must accept or refuse and then looks at what it holds. Refused edits
// have to return false, log one line and leave the earlier contents in place; the tests check this
// at the 16-bit vertex limit, when switching index format and for mismatched lists. Points
// supplies vertices where only their number matters, and Quad a small complete mesh to edit. The
// final test follows the bounds as vertices are replaced.
std::vector<Vec3> Points(size_t count) { return std::vector<Vec3>(count, Vec3(0.0f)); }

// A single triangle over three of four vertices, with normals and uvs.
Mesh Quad() {
  Mesh mesh("quad");
  // The fourth vertex is in no triangle but alone reaches z = -3, so the bounds test can tell that
  // all vertices count. EXPECT is used because gtest's ASSERT macros cannot return from a function
  // that yields a value.
  EXPECT_TRUE(mesh.SetVertices({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, -3}}, std::vector<Vec3>(4, Vec3(0, 0, 1)),
                               std::vector<Vec2>(4, Vec2(0.5f))));
  // This comes after the vertices because indices are checked against the vertex count.
  EXPECT_TRUE(mesh.SetSubMeshes({{0, 1, 2}}));
  return mesh;
}

struct VertexLimitCase {
  IndexFormat format;
  size_t vertices;
  bool accepted;
  friend void PrintTo(const VertexLimitCase& c, std::ostream* out) {
    *out << c.vertices << " vertices, " << (c.format == IndexFormat::UInt16 ? "16" : "32") << "-bit";
  }
};

class VertexLimit : public ::testing::TestWithParam<VertexLimitCase> {};

TEST_P(VertexLimit, SixteenBitMeshesHoldAtMost65535Vertices) {
  const VertexLimitCase& c = GetParam();
  Mesh mesh("big", c.format);
  engine::LogCapture log;
  EXPECT_EQ(mesh.SetVertices(Points(c.vertices)), c.accepted);
  // The mesh starts empty, so a refused list leaves it at 0 vertices.
  EXPECT_EQ(mesh.VertexCount(), c.accepted ? c.vertices : 0u);
  EXPECT_EQ(log.Lines().size(), c.accepted ? 0u : 1u);
}

// 65535 vertices use indices 0 to 65534, so the largest 16-bit value never serves as an index. One
// more vertex would need it, and is refused.
INSTANTIATE_TEST_SUITE_P(Formats, VertexLimit,
                         ::testing::Values(VertexLimitCase{IndexFormat::UInt16, 65535, true},
                                           VertexLimitCase{IndexFormat::UInt16, 65536, false},
                                           VertexLimitCase{IndexFormat::UInt16, 100000, false},
                                           VertexLimitCase{IndexFormat::UInt32, 65536, true},
                                           VertexLimitCase{IndexFormat::UInt32, 100000, true}),
                         [](const auto& info) {
                           const VertexLimitCase& c = info.param;
                           // gtest allows only letters, digits and underscores in these names, for
                           // example "UInt16_65535_kept".
                           return std::string(c.format == IndexFormat::UInt16 ? "UInt16_" : "UInt32_") +
                                  std::to_string(c.vertices) + (c.accepted ? "_kept" : "_refused");
                         });

TEST(Mesh, SwitchingToSixteenBitIsRefusedWhileItCannotAddressTheVertices) {
  Mesh mesh("big", IndexFormat::UInt32);
  ASSERT_TRUE(mesh.SetVertices(Points(70000)));
  engine::LogCapture log;
  EXPECT_FALSE(mesh.SetIndexFormat(IndexFormat::UInt16));
  EXPECT_EQ(mesh.Format(), IndexFormat::UInt32);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find("mesh \"big\": 70000 vertices are more than 16-bit indices can address"),
            std::string::npos)
      << log.Lines()[0].text;

  // With fewer vertices the same switch succeeds, so the earlier refusal leaves no lasting mark on
  // the mesh.
  ASSERT_TRUE(mesh.SetVertices(Points(65535)));
  EXPECT_TRUE(mesh.SetIndexFormat(IndexFormat::UInt16));
}

struct BrokenEdit {
  const char* what;
  // A plain function pointer, so the lambdas given for it must capture nothing.
  bool (*edit)(Mesh&);
  const char* message;
  friend void PrintTo(const BrokenEdit& e, std::ostream* out) { *out << e.what; }
};

class BrokenEdits : public ::testing::TestWithParam<BrokenEdit> {};

TEST_P(BrokenEdits, AreRefusedAndChangeNothing) {
  // Quad is built before capturing starts, so the one line counted below belongs to the edit.
  Mesh mesh = Quad();
  engine::LogCapture log;
  EXPECT_FALSE(GetParam().edit(mesh)) << GetParam().what;
  ASSERT_EQ(log.Lines().size(), 1u) << GetParam().what;
  EXPECT_NE(log.Lines()[0].text.find(GetParam().message), std::string::npos) << log.Lines()[0].text;
  EXPECT_EQ(mesh.VertexCount(), 4u);
  EXPECT_EQ(mesh.Normals().size(), 4u);
  // Some edits pass no normals or uvs at all, so a list cleared before the refusal would show up
  // in these sizes.
  EXPECT_EQ(mesh.Uvs().size(), 4u);
  ASSERT_EQ(mesh.SubMeshCount(), 1);
  EXPECT_EQ(std::vector<uint32_t>(mesh.Indices(0).begin(), mesh.Indices(0).end()), (std::vector<uint32_t>{0, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(
    Mesh, BrokenEdits,
    ::testing::Values(BrokenEdit{"normals_short", [](Mesh& m) { return m.SetVertices(Points(4), Points(3)); },
                                 "3 normals for 4"},
                      BrokenEdit{"uvs_long", [](Mesh& m) { return m.SetVertices(Points(4), {}, std::vector<Vec2>(5)); },
                                 "5 uvs for 4"},
                      BrokenEdit{"vertices_under_used_ones", [](Mesh& m) { return m.SetVertices(Points(2)); },
                                 "the sub-meshes use vertex 2 but only 2"},
                      BrokenEdit{"index_past_the_end",
                                 [](Mesh& m) {
                                   // With four vertices the highest usable index is 3.
                                   return m.SetSubMeshes({{0, 1, 2}, {1, 2, 4}});
                                 },
                                 "uses vertex 4 of 4"},
                      BrokenEdit{"not_whole_triangles",
                                 [](Mesh& m) {
                                   // The first sub-mesh is sound and the fault lies in the second,
                                   // so checking only the first list would let this through.
                                   return m.SetSubMeshes({{0, 1, 2}, {0, 1}});
                                 },
                                 "sub-mesh 1 has 2 indices"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(Mesh, BoundsFollowTheVertices) {
  Mesh mesh = Quad();
  EXPECT_EQ(mesh.LocalBounds().min, Vec3(0, 0, -3));
  EXPECT_EQ(mesh.LocalBounds().max, Vec3(2, 1, 0));
  EXPECT_EQ(mesh.LocalBounds().Center(), Vec3(1, 0.5f, -1.5f));
  // Three vertices are enough here, since the triangle uses 0 to 2. The bounds are taken afresh,
  // from (-1, 5, 2) to (1, 6, 2); had the old points still counted, the size would be larger than
  // (2, 1, 0).
  ASSERT_TRUE(mesh.SetVertices({{-1, 5, 2}, {1, 5, 2}, {1, 6, 2}}));
  EXPECT_EQ(mesh.LocalBounds().Size(), Vec3(2, 1, 0));
  EXPECT_TRUE(mesh.Indices(1).empty()) << "no such sub-mesh";
}

}  // namespace
