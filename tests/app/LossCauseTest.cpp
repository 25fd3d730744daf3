// The cause the level-over panel gives for each way of losing, read from a real session of the
// scenario stage.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameSession.h"
#include "app/LossCause.h"
#include "engine/storage/Preferences.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

namespace fs = std::filesystem;

// The cause after playing `level` of the stage with `script` for `seconds`.
std::string CauseAfter(scenario::Level level, const std::string& script, double seconds) {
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
  if (!session) return "";
  std::string cause;
  for (int64_t frame = 0; frame < zelvorn_app::FramesIn(seconds, session->FrameTime()); ++frame) {
    session->FeedScript();
    session->Frame(static_cast<float>(session->FrameTime()));
    // As the window does: read on the first frame the loss shows.
    if (cause.empty()) cause = zelvorn_app::LossCause(session->GetEngine());
  }
  session->Finish();
  return cause;
}

TEST(LossCause, EachWayOfLosingIsNamed) {
  struct Case {
    scenario::Level level;
    const char* script;
    double seconds;
    const char* cause;
  };
  const Case cases[] = {
      {scenario::kKillZone, "0.1 tap\n", 1.0, "You hit a red stripe block!"},
      {scenario::kBoxedIn, "0.2 tap\n", 1.5, "No free cell for the next cube!"},
      {scenario::kCountdown, "1 tap\n", 93.0, "Time ran out!"},
      {scenario::kBlockBudget, "0.1 tap\n0.8 tap\n1.5 tap\n", 2.0, "Out of blocks!"},
      {scenario::kWinZone, "0.1 tap\n", 1.0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CauseAfter(c.level, c.script, c.seconds), c.cause) << c.script;
}

}  // namespace
