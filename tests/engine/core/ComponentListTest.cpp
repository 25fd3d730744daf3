#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"

namespace {

// Removals in the order a level makes them, with a Compact after each step as the frame does:
// walks by index see the rest in the order they were added whether or not the holes were closed
// yet, and a component removed after a compaction leaves, not its new neighbour.
TEST(ComponentListTest, WalksSeeTheRestInOrderThroughRemovalsAndCompactions) {
  std::vector<std::unique_ptr<engine::Component>> made;
  engine::ComponentList list(engine::ComponentList::kOfType);
  for (int i = 0; i < 12; ++i) list.Add(*made.emplace_back(std::make_unique<engine::Component>()));
  auto walk = [&] {
    std::vector<int> seen;
    for (size_t i = 0; i < list.Size(); ++i)
      if (const engine::Component* c = list.At(i))
        for (size_t k = 0; k < made.size(); ++k)
          if (made[k].get() == c) seen.push_back(static_cast<int>(k));
    return seen;
  };
  struct Step {
    std::vector<int> removed;
    std::vector<int> left;
  };
  const std::vector<Step> steps = {
      {{5}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}},
      {{0, 11, 3}, {1, 2, 4, 6, 7, 8, 9, 10}},
      {{4, 4, 8}, {1, 2, 6, 7, 9, 10}},  // a second removal of the same one changes nothing
      {{1, 2, 6, 7, 9}, {10}},
      {{10}, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::PrintToString(step.removed));
    for (int k : step.removed) list.Remove(*made[static_cast<size_t>(k)]);
    EXPECT_EQ(walk(), step.left);
    list.Compact();
    EXPECT_EQ(walk(), step.left);
    EXPECT_EQ(list.HasHoles(), list.Size() != step.left.size());
  }
  EXPECT_EQ(list.Size(), 0u);
  list.Add(*made[3]);
  EXPECT_EQ(walk(), std::vector<int>{3});
}

}  // namespace
