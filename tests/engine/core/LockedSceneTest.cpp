// While hooks run, the scene is locked: a hook that destroys objects or loads a scene at once
// would pull them from under the walk, so those calls stop the program; the deferred forms wait
// for their point of the frame.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"

namespace {

// Runs `action` from the hook it is told to use.
class Meddler : public engine::Component {
 public:
  std::function<void()> onFrame;
  std::function<void()> onDestroyed;
  void OnFrame() override {
    if (onFrame) onFrame();
  }
  void OnDestroyed() override {
    if (onDestroyed) onDestroyed();
  }
};

TEST(LockedSceneDeathTest, ImmediateStructuralChangesInsideHooksAbort) {
  engine::Engine engine;
  engine::SceneObject& other = engine.CreateObject("Other");
  Meddler& meddler = engine.CreateObject("Meddler").AddComponent<Meddler>();

  meddler.onFrame = [&] { engine.RemoveNow(other); };
  EXPECT_DEATH(engine.Frame(1 / 60.0f), "Engine::RemoveNow called while hooks run");
  meddler.onFrame = [&] { engine::Scenes(engine).LoadNow("scenes/level.json"); };
  EXPECT_DEATH(engine.Frame(1 / 60.0f), "SceneLoader::LoadNow called while hooks run");
  meddler.onFrame = nullptr;
  meddler.onDestroyed = [&] { engine.RemoveNow(other); };
  EXPECT_DEATH(engine.RemoveNow(meddler.Object()), "Engine::RemoveNow called while hooks run")
      << "destroyed hooks run in a walk too";
}

TEST(LockedScene, DeferredRemovalFromAHookAndImmediateOnesOutsideHooksWork) {
  engine::Engine engine;
  const engine::Ref<engine::SceneObject> other(engine.CreateObject("Other"));
  Meddler& meddler = engine.CreateObject("Meddler").AddComponent<Meddler>();
  meddler.onFrame = [&] { other->Remove(); };
  engine.Frame(1 / 60.0f);
  EXPECT_FALSE(other.Exists()) << "removed at the end of the frame";

  meddler.onFrame = nullptr;
  engine.RemoveNow(meddler.Object());
  EXPECT_EQ(engine.Find("/Meddler"), nullptr) << "between frames it may happen at once";
}

}  // namespace
