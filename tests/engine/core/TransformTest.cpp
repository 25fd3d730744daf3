/*
 * Checks that world placements and lists of touched children stay right while the hierarchy
 * changes. The first test builds a new engine and a three-level chain for each case, reads the
 * child's placement, applies one change and reads again. The early reading matters: without it
 * there would be no older value that could wrongly be returned. The second test collects names
 * from the touched lists, and since visiting a list empties it, each collection shows only what
 * has changed since the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Vec3;

// Refers to objects the engine owns, so it must not be used after that engine is gone.
struct Chain {
  engine::SceneObject& grandparent;
  engine::SceneObject& parent;
  engine::SceneObject& child;
};

// Grandparent at (1, 0, 0), parent 2 up from it, child 3 ahead of that: the child stands at (1, 2, 3).
Chain MakeChain(engine::Engine& engine) {
  engine::SceneObject& grandparent = engine.CreateObject("Grandparent");
  grandparent.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
  engine::SceneObject& parent = engine.CreateObject("Parent", &grandparent.GetTransform());
  parent.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
  engine::SceneObject& child = engine.CreateObject("Child", &parent.GetTransform());
  child.GetTransform().SetLocalPosition({0.0f, 0.0f, 3.0f});
  return {grandparent, parent, child};
}

void ExpectNear(Vec3 seen, Vec3 expected) {
  EXPECT_NEAR(seen.x, expected.x, 1e-5f);
  EXPECT_NEAR(seen.y, expected.y, 1e-5f);
  EXPECT_NEAR(seen.z, expected.z, 1e-5f);
}

// World placements are read once and then changed above the child in every way the hierarchy
// allows: the child's next reading must show the change, never the placement read before.
TEST(TransformTest, AWorldReadingFollowsEveryChangeAboveIt) {
  // `apply` is also given the engine because some changes need further objects; `childAfter` is
  // the child's expected world position.
  struct Case {
    std::string change;
    std::function<void(engine::Engine&, const Chain&)> apply;
    Vec3 childAfter;
  };
  // Scaling the parent by 2 doubles the child's offset from 3 to 6 but leaves the parent's own
  // offset of 2 alone, hence (1, 2, 6).
  const std::vector<Case> cases = {
      {"grandparent moved",
       [](engine::Engine&, const Chain& c) {
         c.grandparent.GetTransform().SetPosition({10, 0, 0});
       },
       {10, 2, 3}},
      {"parent scaled",
       [](engine::Engine&, const Chain& c) { c.parent.GetTransform().SetLocalScale(Vec3(2.0f)); },
       {1, 2, 6}},
      {"grandparent turned",
       [](engine::Engine&, const Chain& c) {
         // The quarter turn about z takes the parent's offset (0, 2, 0) to (-2, 0, 0), so x
         // becomes 1 - 2 = -1 and y becomes 0.
         c.grandparent.GetTransform().RotateLocal({0, 0, 1}, 90.0f);
       },
       {-1, 0, 3}},
      {"parent moved under another, keeping its local place",
       [](engine::Engine& engine, const Chain& c) {
         engine::SceneObject& other = engine.CreateObject("Other");
         other.GetTransform().SetPosition({0, 0, 100});
         // With false the local position is kept and the world position changes: (0, 2, 0) now
         // counts from (0, 0, 100), and the grandparent's x of 1 drops out.
         c.parent.GetTransform().SetParent(&other.GetTransform(), false);
       },
       {0, 2, 103}},
      {"grandparent put under a root elsewhere",
       [](engine::Engine& engine, const Chain& c) {
         engine::SceneObject& other = engine.CreateObject("Other");
         other.GetTransform().SetPosition({5, 5, 5});
         c.grandparent.GetTransform().SetParent(&other.GetTransform(), false);
       },
       {6, 7, 8}},
      {"a built tree adopted under the child",
       [](engine::Engine& engine, const Chain& c) {
         // The tree's leaf was read while the tree had no parent; the check reads it again.
         std::unique_ptr<engine::SceneObject> tree = engine.MakeObject("Tree");
         engine::SceneObject& leaf = engine.Adopt(engine.MakeObject("Leaf"), &tree->GetTransform());
         leaf.GetTransform().SetLocalPosition({0, 0, 1});
         ExpectNear(leaf.GetTransform().Position(), {0, 0, 1});
         // Ownership of the tree passes to the engine, but its objects stay where they are in
         // memory, so `leaf` remains valid.
         engine.Adopt(std::move(tree), &c.child.GetTransform());
         ExpectNear(leaf.GetTransform().Position(), {1, 2, 4});
       },
       {1, 2, 3}},
  };
  for (const Case& testCase : cases) {
    SCOPED_TRACE(testCase.change);
    engine::Engine engine;
    const Chain chain = MakeChain(engine);
    ExpectNear(chain.child.GetTransform().Position(), {1, 2, 3});
    // Index 3 of the matrix holds its translation, so the matrix and Position() must agree before
    // and after the change.
    ExpectNear(Vec3(chain.child.GetTransform().LocalToWorld()[3]), {1, 2, 3});
    testCase.apply(engine, chain);
    ExpectNear(chain.child.GetTransform().Position(), testCase.childAfter);
    ExpectNear(Vec3(chain.child.GetTransform().LocalToWorld()[3]), testCase.childAfter);
  }
}

// A mirror reaches changed children through their parent's touched list: each changed child once,
// none twice, and never one that has left (removed, or moved under another parent).
TEST(TransformTest, TouchedChildrenAreEachChangedChildOnceAndNoneThatLeft) {
  engine::Engine engine;
  engine::SceneObject& spawner = engine.CreateObject("Spawner");
  std::vector<engine::SceneObject*> cubes;
  for (int i = 0; i < 10; ++i)
    cubes.push_back(&engine.CreateObject("Cube " + std::to_string(i), &spawner.GetTransform()));
  engine::SceneObject& other = engine.CreateObject("Other");
  // Duplicates are kept, so a child visited twice would show up twice. Sorting keeps the visiting
  // order out of the check.
  auto touched = [](engine::SceneObject& parent) {
    std::vector<std::string> names;
    parent.GetTransform().ForEachTouchedChild(
        [&](engine::Transform& child) { names.push_back(child.Object().Name()); });
    std::sort(names.begin(), names.end());
    return names;
  };
  EXPECT_EQ(touched(spawner).size(), 10u) << "adopted children count as touched";
  EXPECT_TRUE(touched(spawner).empty()) << "and are forgotten once visited";

  // Two changes to one child must still give a single entry.
  cubes[7]->GetTransform().SetPosition({7, 0, 0});
  cubes[7]->GetTransform().SetPosition({7, 1, 0});
  cubes[3]->GetTransform().SetLocalScale(Vec3(2.0f));
  engine::SceneObject& leaf = engine.CreateObject("Leaf", &cubes[8]->GetTransform());
  // Empties the list that creating the leaf had filled. The move that follows must put the leaf
  // back on it, and Cube 8 on the spawner's list although Cube 8 itself never moves.
  touched(*cubes[8]);
  leaf.GetTransform().SetLocalPosition({0, 1, 0});
  // Changed first and removed after, so the cube has to be taken off a list it is already on.
  cubes[5]->GetTransform().SetPosition({5, 0, 0});
  engine.RemoveNow(*cubes[5]);
  cubes[6]->GetTransform().SetPosition({6, 0, 0});
  cubes[6]->GetTransform().SetParent(&other.GetTransform());
  EXPECT_EQ(touched(spawner), (std::vector<std::string>{"Cube 3", "Cube 7", "Cube 8"}));
  // Visiting the spawner's list must not have used up the list of the cube below it.
  EXPECT_EQ(touched(*cubes[8]), std::vector<std::string>{"Leaf"});
  EXPECT_EQ(touched(other), std::vector<std::string>{"Cube 6"});
}

}  // namespace
