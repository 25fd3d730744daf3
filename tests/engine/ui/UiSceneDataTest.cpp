// The UI components as scene files describe them: rects placed from their fields, and hooks bound
// to their operations.
#include "engine/data/SceneLoader.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// Loads a menu scene from the test fixtures and checks the live components against it. The types
// are registered before a test loads the scene, and trace collects the engine's event lines from
// then on. Taps are queued as pending input and take effect in the frame run right after, so one
// tap matches one frame number in the trace.
class UiSceneData : public ::testing::Test {
 protected:
  UiSceneData() {
    engine::RegisterUiTypes();
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }
  template <class T>
  T& On(const char* path) {
    SceneObject* object = engine.Find(path);
    EXPECT_NE(object, nullptr) << path;
    T* component = object ? object->GetComponent<T>() : nullptr;
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  void TapAndRunAFrame(Vec2 referencePoint) {
    // Taps are fractions of the screen, so {360, 1140} on 720 x 1280 becomes about {0.5, 0.89}.
    engine.PendingInput().taps = {referencePoint / Vec2(720, 1280)};
    engine.Frame(1 / 60.0f);
  }

  engine::Engine engine{{.assetsFolder = std::string(ZELVORN_SOURCE_DIR) + "/tests/engine/ui/fixtures",
                         .dataFolder = {},
                         .schemaFile = std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/scene.schema.json"}};
  std::vector<std::string> trace;
};

TEST_F(UiSceneData, RectsArePlacedFromTheFileAndAFileSetToggleRaisesNoEvent) {
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/menu.json"));
  EXPECT_EQ(On<UiRect>("/Canvas/Play").ScreenRect(), (engine::PixelRect{{40, 1040}, {640, 200}}));
  EXPECT_TRUE(On<engine::Toggle>("/Canvas/Sound").IsOn());
  EXPECT_EQ(On<engine::TextLabel>("/Canvas/Status").Text(), "") << "a scene-set toggle state raises no event";
}

TEST_F(UiSceneData, TapsRunTheBoundHooksThroughAVeilThatLetsThemPass) {
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/menu.json"));
  // Drops whatever loading traced, so the exact comparison at the end starts with the first tap.
  trace.clear();
  // The centre of Play: 40 + 640 / 2 = 360 and 1040 + 200 / 2 = 1140.
  TapAndRunAFrame({360, 1140});
  EXPECT_FALSE(engine.Find("/Canvas/Title")->ActiveSelf());
  TapAndRunAFrame({360, 640});
  EXPECT_FALSE(On<engine::Toggle>("/Canvas/Sound").IsOn());
  EXPECT_EQ(On<engine::TextLabel>("/Canvas/Status").Text(), "sound changed");
  // The order matters too: the click is traced before the effect of the hook it runs.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"({"frame":1,"event":"ui_click","object":"/Canvas/Play"})",
                       R"({"frame":1,"event":"active","object":"/Canvas/Title","active":false})",
                       R"({"frame":2,"event":"ui_click","object":"/Canvas/Sound"})",
                       R"({"frame":2,"event":"label","object":"/Canvas/Status","text":"sound changed"})",
                   }));
}

}  // namespace
}  // namespace uitest
