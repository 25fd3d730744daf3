// Merging the pieces under an object: which pieces go in, which children are treated, the
// placement taken to the origin and back, and merges too large for 16-bit indices.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "presentation/SimpleMeshesCombine.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using Zelvorn::CombineType;
using Zelvorn::DeactivateType;

// A mesh of `vertices` points on a line, with one triangle in sub-mesh 0 and one in sub-mesh 1.
std::shared_ptr<const engine::Mesh> LineMesh(size_t vertices) {
  auto mesh = std::make_shared<engine::Mesh>(
      "line", vertices > 0xFFFF ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
  std::vector<Vec3> points(vertices);
  for (size_t i = 0; i < vertices; ++i) points[i] = Vec3(static_cast<float>(i), 0, 0);
  mesh->SetVertices(std::move(points));
  mesh->SetSubMeshes({{0, 1, 2}, {0, 2, 1}});
  return mesh;
}

class MeshCombine : public ::testing::Test {
 protected:
  MeshCombine() {
    root.AddComponent<engine::MeshFilter>().mesh = "";
    combine = &root.AddComponent<Zelvorn::SimpleMeshesCombine>();
  }
  // A piece with its own mesh filter (a unit cube), under `parent`, at a local position.
  SceneObject& Piece(const std::string& name, SceneObject& parent, Vec3 at, bool boxCollider = false) {
    SceneObject& piece = engine.CreateObject(name, &parent.GetTransform());
    piece.GetTransform().SetLocalPosition(at);
    piece.AddComponent<engine::MeshFilter>();
    if (boxCollider) piece.AddComponent<engine::BoxCollider>();
    return piece;
  }
  const engine::Mesh& Merged() {
    auto mesh = root.GetComponent<engine::MeshFilter>()->SharedMesh();
    EXPECT_TRUE(mesh);
    return *mesh;
  }
  // Cube pieces in the merged mesh: each brings 24 vertices.
  size_t MergedCubes() { return Merged().VertexCount() / 24; }
  bool Alive(const engine::Ref<SceneObject>& object) { return object.Exists(); }

  engine::Engine engine;
  SceneObject& root = engine.CreateObject("Walls");
  Zelvorn::SimpleMeshesCombine* combine = nullptr;
};

TEST_F(MeshCombine, DefaultsIgnoreBoxCollidersAndDeactivate) {
  EXPECT_EQ(combine->combineMeshType, CombineType::IgnoreBoxColliders);
  EXPECT_EQ(combine->deactivateMeshType, DeactivateType::DeactivateInactiveObjects);
}

TEST_F(MeshCombine, AnObjectWithNoPiecesGetsAnEmptyMesh) {
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().VertexCount(), 0u);
  EXPECT_EQ(Merged().SubMeshCount(), 1);
  EXPECT_TRUE(Merged().Indices(0).empty());
}

// Four plain children and one with a box collider, destroyed: the four go, into the mesh and out
// of the scene; the one stays, in the scene and out of the mesh.
TEST_F(MeshCombine, IgnoreBoxCollidersDestroysThePlainChildrenAndKeepsTheColliderOne) {
  std::vector<engine::Ref<SceneObject>> plain;
  for (int i = 0; i < 4; ++i) plain.push_back(&Piece("Wall " + std::to_string(i), root, {float(i), 0, 0}));
  engine::Ref<SceneObject> solid = &Piece("Solid", root, {9, 0, 0}, true);
  combine->deactivateMeshType = DeactivateType::DestroyInactiveObjects;
  combine->MergeChildMeshes();
  EXPECT_EQ(MergedCubes(), 4u);
  for (const auto& wall : plain) EXPECT_FALSE(Alive(wall));
  ASSERT_TRUE(Alive(solid));
  EXPECT_TRUE(solid->ActiveSelf());
  EXPECT_EQ(root.Children().size(), 1u);
}

// A merge bound to a button runs inside the frame's hooks, where the scene is locked: the
// children it destroys go at the frame's end instead of aborting the game.
TEST_F(MeshCombine, DestroyingFromAHookRemovesTheChildrenAtTheFramesEnd) {
  struct MergeOnFirstFrame : engine::Component {
    void OnFirstFrame() override { Object().GetComponent<Zelvorn::SimpleMeshesCombine>()->MergeChildMeshes(); }
  };
  engine::Ref<SceneObject> wall = &Piece("Wall", root, {1, 0, 0});
  combine->deactivateMeshType = DeactivateType::DestroyInactiveObjects;
  root.AddComponent<MergeOnFirstFrame>();
  engine.Frame(0.1f);
  EXPECT_EQ(MergedCubes(), 1u);
  EXPECT_FALSE(Alive(wall));
}

TEST_F(MeshCombine, CombineAllTreatsTheColliderChildTooButNeverMergesIt) {
  for (DeactivateType mode : {DeactivateType::DeactivateInactiveObjects, DeactivateType::DestroyInactiveObjects}) {
    SceneObject& group = engine.CreateObject("Group");
    group.AddComponent<engine::MeshFilter>();
    auto& merge = group.AddComponent<Zelvorn::SimpleMeshesCombine>();
    merge.combineMeshType = CombineType::CombineAll;
    merge.deactivateMeshType = mode;
    engine::Ref<SceneObject> plain = &Piece("Plain", group, {0, 0, 0});
    engine::Ref<SceneObject> solid = &Piece("Solid", group, {2, 0, 0}, true);
    merge.MergeChildMeshes();
    EXPECT_EQ(group.GetComponent<engine::MeshFilter>()->SharedMesh()->VertexCount(), 24u) << "only the plain piece";
    if (mode == DeactivateType::DestroyInactiveObjects) {
      EXPECT_FALSE(Alive(plain));
      EXPECT_FALSE(Alive(solid));
    } else {
      EXPECT_FALSE(plain->ActiveSelf());
      EXPECT_FALSE(solid->ActiveSelf());
    }
  }
}

TEST_F(MeshCombine, DeeperPiecesAreMergedButOnlyTheirDirectChildAncestorIsTreated) {
  SceneObject& branch = engine.CreateObject("Branch", &root.GetTransform());
  SceneObject& leaf = Piece("Leaf", branch, {0, 1, 0});
  SceneObject& boxed = engine.CreateObject("Boxed", &root.GetTransform());
  boxed.AddComponent<engine::BoxCollider>();
  Piece("Under a collider", boxed, {0, 2, 0});  // its own object has no box collider: merged
  combine->MergeChildMeshes();
  EXPECT_EQ(MergedCubes(), 2u);
  EXPECT_FALSE(branch.ActiveSelf());
  EXPECT_TRUE(leaf.ActiveSelf()) << "only the direct child is deactivated";
  EXPECT_FALSE(leaf.ActiveInHierarchy());
  EXPECT_TRUE(boxed.ActiveSelf()) << "a collider child is left alone when box colliders are ignored";
}

TEST_F(MeshCombine, InactivePiecesAndTheObjectsOwnMeshAreLeftOut) {
  root.GetComponent<engine::MeshFilter>()->mesh = "sphere";
  Piece("Shown", root, {0, 0, 0});
  Piece("Hidden", root, {1, 0, 0}).SetActive(false);
  SceneObject& off = engine.CreateObject("Off", &root.GetTransform());
  Piece("Under an inactive one", off, {2, 0, 0});
  off.SetActive(false);
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().VertexCount(), 24u);
}

TEST_F(MeshCombine, OnlyTheFirstSubMeshOfEachPieceContributes) {
  Piece("Line", root, {0, 0, 0}).GetComponent<engine::MeshFilter>()->SetSharedMesh(LineMesh(3));
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().VertexCount(), 3u);
  const auto indices = Merged().Indices(0);
  EXPECT_EQ(std::vector<uint32_t>(indices.begin(), indices.end()), (std::vector<uint32_t>{0, 1, 2}));
}

// The pieces land where they are relative to the object, as if it stood at the origin unrotated,
// and the object is put back where it was.
TEST_F(MeshCombine, TheObjectsPlacementIsTakenToTheOriginAndRestored) {
  const engine::Quat turned = engine::RotationAboutAxis({0, 1, 0}, 90.0f);
  root.GetTransform().SetPosition({10, 20, 30});
  root.GetTransform().SetRotation(turned);
  Piece("Line", root, {0, 5, 0}).GetComponent<engine::MeshFilter>()->SetSharedMesh(LineMesh(3));
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().Vertices()[2], Vec3(2, 5, 0));
  EXPECT_EQ(root.GetTransform().Position(), Vec3(10, 20, 30));
  EXPECT_NEAR(std::abs(glm::dot(root.GetTransform().Rotation(), turned)), 1.0f, 1e-6f);
}

TEST_F(MeshCombine, AMergePast16BitIndicesSwitchesTo32BitAndSaysSo) {
  engine::LogCapture log;
  Piece("A", root, {0, 0, 0}).GetComponent<engine::MeshFilter>()->SetSharedMesh(LineMesh(40000));
  Piece("B", root, {0, 1, 0}).GetComponent<engine::MeshFilter>()->SetSharedMesh(LineMesh(40000));
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().Format(), engine::IndexFormat::UInt32);
  EXPECT_EQ(Merged().VertexCount(), 80000u);
  const auto indices = Merged().Indices(0);
  EXPECT_EQ(indices.back(), 40002u) << "the second piece's indices are not wrapped past 65535";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                      "Combine Meshes on /Walls: 80000 vertices are more than 16-bit indices address; the merged mesh "
                      "uses 32-bit indices"),
            1u);
}

TEST_F(MeshCombine, AMergeThatFits16BitIndicesKeepsThem) {
  Piece("A", root, {0, 0, 0}).GetComponent<engine::MeshFilter>()->SetSharedMesh(LineMesh(0xFFFF - 24));
  Piece("B", root, {0, 1, 0});
  combine->MergeChildMeshes();
  EXPECT_EQ(Merged().VertexCount(), 0xFFFFu);
  EXPECT_EQ(Merged().Format(), engine::IndexFormat::UInt16);
}

}  // namespace
