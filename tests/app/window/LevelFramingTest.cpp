// Every shipped level shows its whole way at its start: the start cube and each win zone stand
// inside the window, clear of the HUD at the top and the banner at the bottom, in the portrait
// and in the landscape window. Math only: the camera's view as the renderer builds it.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameSession.h"
#include "app/window/SceneView.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/LevelSystem.h"
#include "tests/app/window/ScreenPoint.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kHudShare = 0.19f;     // the top of the screen: level, gold, shop, timer and blocks
constexpr float kBannerShare = 0.08f;  // the bottom: the ad banner

// Every corner of the unit cell around `centre` lands in the free part of a `size` window.
void ExpectInView(const zelvorn_window::SceneView& view, Vec3 centre, Vec2 size, const std::string& what) {
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      const auto at = window_test::ScreenPoint(view, centre + Vec3(dx, dy, -0.5f), size);
      ASSERT_TRUE(at) << what << " behind the camera";
      EXPECT_GE(at->x, 0.0f) << what;
      EXPECT_LE(at->x, size.x) << what;
      EXPECT_GE(at->y, kHudShare * size.y) << what << " under the HUD";
      EXPECT_LE(at->y, (1.0f - kBannerShare) * size.y) << what << " under the banner";
    }
}

TEST(LevelFraming, EveryLevelShowsItsStartAndItsGoalInBothWindows) {
  const int levels = static_cast<int>(
      std::distance(std::filesystem::directory_iterator(ZELVORN_SOURCE_DIR "/assets/templates/levels"), {}));
  ASSERT_GE(levels, 24);
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const engine::test::TempFolder data;
    engine::Preferences::Open(data / "prefs.sqlite3").SetInt("Levels_Levels_System", level - 1);
    zelvorn_app::SessionOptions options;
    options.dataDir = data.Path();
    std::string error;
    auto session = zelvorn_app::GameSession::Start(options, error);
    ASSERT_TRUE(session) << error;
    session->Frame(1.0f / 60.0f);
    engine::Engine& engine = session->GetEngine();
    const std::string root = "/Level Holder/Level " + std::to_string(level);
    const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
    const engine::SceneObject* start = engine.Find(root + "/Main Cube");
    ASSERT_TRUE(camera && start);
    for (const Vec2 size : {Vec2(540, 960), Vec2(960, 540)}) {
      const auto view = zelvorn_window::ViewOf(*camera, size.x / size.y);
      ExpectInView(view, start->GetTransform().Position(), size, "the start");
      int goals = 0;
      for (const auto& child : engine.Find(root)->Children())
        if (child->Tag() == "WinZone") {
          ExpectInView(view, child->GetTransform().Position(), size, child->Name());
          ++goals;
        }
      EXPECT_GE(goals, 1);
    }
    session->Finish();
  }
}

}  // namespace
