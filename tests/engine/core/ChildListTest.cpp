#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Engine.h"

namespace {

// Children taken from the front, the back and the middle, in the mix a loss and a level's
// removals make: the rest keep their order and stay reachable by index.
TEST(ChildListTest, TakingKeepsTheOrderOfTheRest) {
  engine::Engine engine;
  engine::SceneObject& parent = engine.CreateObject("Parent");
  std::vector<engine::SceneObject*> children;
  for (int i = 0; i < 10; ++i)
    children.push_back(&engine.CreateObject("Child " + std::to_string(i), &parent.GetTransform()));
  auto names = [&] {
    std::vector<std::string> seen;
    for (const auto& child : parent.Children()) seen.push_back(child->Name());
    return seen;
  };

  for (int i = 0; i < 6; ++i) children[static_cast<size_t>(i)]->GetTransform().SetParent(nullptr, true);
  children[8]->GetTransform().SetParent(nullptr, true);
  EXPECT_EQ(names(), (std::vector<std::string>{"Child 6", "Child 7", "Child 9"}));
  ASSERT_EQ(parent.Children().size(), 3u);
  EXPECT_EQ(parent.Children().at(2)->Name(), "Child 9");
  EXPECT_EQ(parent.GetTransform().Child(1).Object().Name(), "Child 7");

  engine.CreateObject("Child 10", &parent.GetTransform());
  children[9]->GetTransform().SetParent(nullptr, true);
  children[6]->GetTransform().SetParent(nullptr, true);
  EXPECT_EQ(names(), (std::vector<std::string>{"Child 7", "Child 10"}));
  EXPECT_EQ(engine.Roots().size(), 10u);
  EXPECT_THROW(parent.Children().at(2), std::out_of_range);
}

}  // namespace
