// Animation flags: made on first set, traced on change, started from scene data, set by hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/core/Operations.h"
#include "engine/data/SceneLoader.h"

using engine::AnimationController;

namespace {

// Sets and reads the named flags of an AnimationController, first on an object built in code, then
// on one loaded from a scene. The engine takes its scenes from the test's own fixtures folder but
// checks them against the game's schema. Both tests compare flags, version and trace together,
// because a real change has to show in all three and a repeated value in none.
engine::EngineSettings FixtureAssets() {
  engine::EngineSettings settings;
  settings.assetsFolder = std::string(ZELVORN_SOURCE_DIR) + "/tests/engine/anim/fixtures";
  settings.schemaFile = std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/scene.schema.json";
  return settings;
}

class AnimationFlags : public ::testing::Test {
 protected:
  void SetUp() override {
    // The engine member already exists when SetUp runs, but no object or scene does yet, so the
    // types are registered in time for both tests.
    engine::RegisterAnimTypes();
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  engine::Engine engine{FixtureAssets()};
  std::vector<std::string> trace;
};

TEST_F(AnimationFlags, AFlagIsMadeOnFirstSetAndOnlyChangesAreTraced) {
  auto& panel = engine.CreateObject("Canvas").AddComponent<AnimationController>();
  EXPECT_FALSE(panel.GetFlag("uiTransition")) << "a flag never set reads false";
  EXPECT_TRUE(panel.Flags().empty()) << "reading does not create it";

  panel.SetFlag("uiTransition", true);
  // Moves the trace's frame number from 0 to 1, so the expected lines show which changes came
  // before it and which after.
  engine.Frame(1 / 60.f);
  panel.SetFlag("uiTransition", true);  // no change
  panel.SetFlag("uiTransition", false);
  panel.SetFlag("Show", false);  // a new flag is a change even at false

  EXPECT_EQ(panel.Flags(), (std::map<std::string, bool>{{"Show", false}, {"uiTransition", false}}));
  // Four SetFlag calls, one of them a repeat of true, make three changes.
  EXPECT_EQ(panel.Version(), 3u);
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"({"frame":0,"event":"anim_flag","object":"/Canvas","flag":"uiTransition","value":true})",
                       R"({"frame":1,"event":"anim_flag","object":"/Canvas","flag":"uiTransition","value":false})",
                       R"({"frame":1,"event":"anim_flag","object":"/Canvas","flag":"Show","value":false})",
                   }));
}

TEST_F(AnimationFlags, SceneDataGivesTheStartingFlagsAndHooksSetThemByName) {
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/panels.json"));
  auto* panel = engine.Find("/UI Panel")->GetComponent<AnimationController>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Flags(),
            (std::map<std::string, bool>{
                {"BrokenScreen", false}, {"Show", true}, {"SlowMotion", false}, {"uiTransition", false}}))
      << "a name listed twice keeps its last value";
  EXPECT_EQ(panel->Version(), 0u) << "starting flags are not changes";
  // Drops whatever the load traced, so that the count of three below covers the hook calls alone.
  trace.clear();

  // The operation is picked by its name and the flag by the argument. Each of the three calls
  // flips its flag's starting value, so each one counts as a change: version 0 becomes 3.
  EXPECT_TRUE(engine::CallOperation(*panel, "SetFlagOn", engine::Argument(std::string("BrokenScreen"))));
  EXPECT_TRUE(engine::CallOperation(*panel, "SetFlagOff", engine::Argument(std::string("Show"))));
  EXPECT_TRUE(engine::CallOperation(*panel, "SetFlagOn", engine::Argument(std::string("SlowMotion"))));
  EXPECT_TRUE(panel->GetFlag("BrokenScreen"));
  EXPECT_FALSE(panel->GetFlag("Show"));
  EXPECT_TRUE(panel->GetFlag("SlowMotion"));
  EXPECT_EQ(panel->Version(), 3u);
  ASSERT_EQ(trace.size(), 3u);
  // Index 1 is the SetFlagOff call. Its frame is still 0 because this test never runs a frame.
  EXPECT_EQ(trace[1], R"({"frame":0,"event":"anim_flag","object":"/UI Panel","flag":"Show","value":false})");
}

}  // namespace
