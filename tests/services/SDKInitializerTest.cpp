#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"
#include "services/IInitializable.h"
#include "services/MainThreadScheduler.h"
#include "services/SDKInitializer.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/services/ServiceRun.h"

namespace {

// Shared by all probes because they are created inside the engine. SetUp clears it, so one test's
// entries do not reach the next.
std::vector<std::string> started;

class WrapperProbe : public engine::Component, public IInitializable {
 public:
  explicit WrapperProbe(std::string label) : label_(std::move(label)) {}
  void Initialize() override { started.push_back(label_); }

 private:
  std::string label_;
};

// Placed after each probe to show that components without the interface are passed over and do not
// disturb the order.
class NotAWrapper : public engine::Component {};

class SDKInitializerTest : public ::testing::Test {
 protected:
  void SetUp() override { started.clear(); }
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};

  // A service object built the way scene data builds it: the components first, then the hooks.
  engine::SceneObject& ServiceObject(const std::string& name, const std::vector<std::string>& wrappers) {
    // The object stays outside the engine while its components are added. Hooks run in GoLive, so
    // the initializer finds its wrappers already attached whichever component comes first.
    auto object = engine.MakeObject(name);
    object->AddComponent<SDKInitializer>();
    for (const std::string& label : wrappers) {
      object->AddComponent<WrapperProbe>(label);
      object->AddComponent<NotAWrapper>();
    }
    engine::SceneObject& adopted = engine.Adopt(std::move(object), nullptr);
    engine.GoLive({&adopted});
    return adopted;
  }
};

TEST_F(SDKInitializerTest, StartsTheWrappersOnItsOwnObjectOnceInAttachOrder) {
  engine::SceneObject& services = ServiceObject("Services", {"ads", "cloud", "analytics"});
  // A wrapper on a child is not the service object's own.
  engine.CreateObject("Child", &services.GetTransform()).AddComponent<WrapperProbe>("child");
  EXPECT_TRUE(started.empty()) << "wrappers start before the first frame, not on creation";
  // Starting takes one frame at most; the others would reveal a repeated start.
  for (int i = 0; i < 3; ++i) engine.Frame(services_test::kFrame);
  EXPECT_EQ(started, (std::vector<std::string>{"ads", "cloud", "analytics"}));
  EXPECT_TRUE(services.SurvivesSceneLoads());
  // Three probes count, while the plain components, the initializer itself and the child's probe
  // do not.
  EXPECT_EQ(SDKInitializer::Instance()->wrappers.size(), 3u);
}

TEST_F(SDKInitializerTest, ASecondServiceObjectRemovesItselfBeforeItsWrappersStart) {
  ServiceObject("Services", {"first"});
  engine.Frame(services_test::kFrame);
  engine::SceneObject& copy = ServiceObject("Services copy", {"copy"});
  // The copy marks itself for removal while going live, before any frame has run. That timing is
  // what keeps its wrapper from starting in the next frame.
  EXPECT_TRUE(copy.RemovalPending());
  engine.Frame(services_test::kFrame);
  EXPECT_EQ(engine.Find("/Services copy"), nullptr);
  EXPECT_EQ(started, std::vector<std::string>{"first"});
}

TEST(SDKInitializerSceneTest, AReloadedSceneKeepsTheFirstServiceObjectAndStartsEveryWrapperOnce) {
  engine::test::TempFolder data;
  services_test::ServiceRun run(data.Path());
  ASSERT_TRUE(run.LoadServiceScene());
  engine::SceneObject* services = run.Engine().Find("/Services");
  run.Frames(5);
  engine::Scenes(run.Engine()).LoadFile(services_test::kServiceScene);
  run.Frames(5);

  EXPECT_EQ(run.Engine().Find("/Services"), services);
  EXPECT_EQ(run.Engine().Roots().size(), 1u);
  EXPECT_EQ(MainThreadScheduler::Instance().Get(), services->GetComponent<MainThreadScheduler>());
  EXPECT_EQ(run.Count(engine::LogLevel::Info, "Fetching data..."), 1u);
  EXPECT_EQ(run.AnalyticsEvents(), (std::vector<std::string>{"app_launched", "session_number {\"session_number\":1}"}));
}

}  // namespace
