// References: an empty one reads as nullptr through Get(), and stops the program with a message
// naming its type when it is dereferenced, in every build.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

TEST(RefDeathTest, DereferencingAnEmptyReferenceAbortsNamingItsType) {
  engine::Engine engine;
  engine::SceneObject& panel = engine.CreateObject("Panel");
  const engine::Ref<engine::SceneObject> removed(panel);
  engine.RemoveNow(panel);
  const engine::Ref<engine::SceneObject> neverSet;

  EXPECT_EQ(removed.Get(), nullptr) << "Get() is the way to ask whether it is still there";
  EXPECT_EQ(neverSet.Get(), nullptr);
  EXPECT_DEATH(removed->SetActive(true), "dereferenced an empty reference.*SceneObject");
  EXPECT_DEATH((*neverSet).SetActive(true), "dereferenced an empty reference.*SceneObject");
}

}  // namespace
