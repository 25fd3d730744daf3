// The cause the game records for each way of losing, and the one the level-over panel gives
// for it, read from a real session of the scenario stage.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "app/GameSession.h"
#include "app/window/LossCause.h"
#include "engine/storage/Preferences.h"
#include "game/GameController.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

namespace fs = std::filesystem;

struct Causes {
  std::optional<Zelvorn::LossCause> game;  // none while the level is not lost
  std::string window;
};

// The causes after playing `level` of the stage with `script` for `seconds`, read on the first
// frame the loss shows, as the window does.
Causes CauseAfter(scenario::Level level, const std::string& script, double seconds) {
  const engine::test::TempFolder temp;
  fs::create_directories(temp / "data");
  engine::Preferences::Open(temp / "data" / "prefs.sqlite3").SetInt("Levels_Levels_System", level);
  std::ofstream(temp / "inputs.txt") << script;
  zelvorn_app::SessionOptions options;
  options.scene = (fs::path(ZELVORN_SOURCE_DIR) / "tests/scenarios/stage.json").string();
  options.dataDir = temp / "data";
  options.script = temp / "inputs.txt";
  std::string error;
  auto session = zelvorn_app::GameSession::Start(options, error);
  EXPECT_TRUE(session) << error;
  if (!session) return {};
  Causes causes;
  for (int64_t frame = 0; frame < zelvorn_app::FramesIn(seconds, session->FrameTime()); ++frame) {
    session->FeedScript();
    session->Frame(static_cast<float>(session->FrameTime()));
    const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
    if (!causes.game && controller && controller->GameOverDone()) {
      causes.game = controller->Cause();
      causes.window = zelvorn_window::LossCause();
    }
  }
  session->Finish();
  return causes;
}

TEST(LossCause, EachWayOfLosingIsNamed) {
  struct Case {
    scenario::Level level;
    const char* script;
    double seconds;
    std::optional<Zelvorn::LossCause> game;
    const char* window;
  };
  const Case cases[] = {
      {scenario::kKillZone, "0.1 tap\n", 1.0, Zelvorn::LossCause::KillZone, "You hit a red stripe block!"},
      {scenario::kBoxedIn, "0.2 tap\n", 1.5, Zelvorn::LossCause::BoxedIn, "No free cell for the next cube!"},
      {scenario::kCountdown, "1 tap\n", 93.0, Zelvorn::LossCause::TimeOut, "Time ran out!"},
      {scenario::kBlockBudget, "0.1 tap\n0.8 tap\n1.5 tap\n", 2.0, Zelvorn::LossCause::OutOfBlocks, "Out of blocks!"},
      {scenario::kWinZone, "0.1 tap\n", 1.0, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const Causes causes = CauseAfter(c.level, c.script, c.seconds);
    EXPECT_EQ(causes.game, c.game) << c.script;
    EXPECT_EQ(causes.window, c.window) << c.script;
  }
}

}  // namespace
