// Whole levels played through the terminal view: keys in, the drawn text out, with the real
// scene, the real session and the real frame loop; only the terminal is scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "app/terminal/TerminalLoop.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "tests/app/RunZelvorn.h"
#include "tests/app/terminal/ScriptedTerminal.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace terminal_test {
namespace {

namespace fs = std::filesystem;
using Kind = TerminalKey::Kind;

bool Shows(const std::string& frame, const std::string& text) { return frame.find(text) != std::string::npos; }

// The index of the first frame at or after `from` that shows `text`, or -1.
int FirstShowing(const std::vector<std::string>& frames, const std::string& text, size_t from = 0) {
  for (size_t i = from; i < frames.size(); ++i)
    if (Shows(frames[i], text)) return static_cast<int>(i);
  return -1;
}

class TerminalPlay : public ::testing::Test {
 protected:
  // Plays a level of the scenario stage on an 80 x 24 terminal for `seconds`, pressing `keys`.
  std::vector<std::string> Play(scenario::Level level, const std::multimap<double, TerminalKey>& keys, double seconds) {
    fs::create_directories(temp / "data");
    engine::Preferences::Open(temp / "data" / "prefs.sqlite3").SetInt("Levels_Levels_System", level);
    options.scene = (fs::path(ZELVORN_SOURCE_DIR) / "tests/scenarios/stage.json").string();
    options.dataDir = temp / "data";
    options.trace = temp / "trace.jsonl";
    return Run(keys, seconds);
  }

  // Plays `options` on an 80 x 24 terminal for `seconds`, pressing `keys`.
  std::vector<std::string> Run(const std::multimap<double, TerminalKey>& keys, double seconds) {
    options.fixedFrameTime = true;
    options.frames = zelvorn_app::FramesIn(seconds, zelvorn_app::kDefaultFrameTime);
    std::string error;
    std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(options, error);
    if (!session) {
      ADD_FAILURE() << error;
      return {};
    }
    ScriptedTerminal terminal({80, 24}, session->FrameTime(), keys);
    zelvorn_terminal::PlayInTerminal(*session, terminal, options);
    return terminal.Frames();
  }

  const engine::LogCapture quiet;  // the trace has the log lines; the test output need not
  engine::test::TempFolder temp;
  zelvorn_app::PlayOptions options;
};

TEST_F(TerminalPlay, AWinShowsTheWinPanelAndEnterPressesItsSelectedButton) {
  // Every free neighbour of the start is a win zone: one paste lands in one and wins.
  const auto frames = Play(scenario::kWinZone, {{0.5, Char(U' ')}, {1.5, Key(Kind::Enter)}}, 2.5);
  ASSERT_EQ(frames.size(), 150u);
  const std::string& start = frames[10];
  EXPECT_TRUE(Shows(start, "@@")) << start;
  EXPECT_TRUE(Shows(start, "**")) << start;
  EXPECT_TRUE(Shows(start, "Level 5")) << start;
  EXPECT_FALSE(Shows(start, "Level Complete!")) << start;

  const int won = FirstShowing(frames, "Level Complete!");
  ASSERT_GE(won, 30) << "the win comes with the tap at 0.5 s, not before";
  EXPECT_LT(won, 40) << frames.back();
  EXPECT_TRUE(Shows(frames[won], ">[N] Next")) << "the panel's first button is selected\n" << frames[won];
  EXPECT_TRUE(Shows(frames[won], " [R] Restart")) << frames[won];

  // Enter at 1.5 s pressed Next: the next level of the stage is built, the panel is gone.
  EXPECT_TRUE(Shows(frames[89], "Level Complete!")) << frames[89];
  EXPECT_FALSE(Shows(frames.back(), "Level Complete!")) << frames.back();
  EXPECT_TRUE(Shows(frames.back(), "Level 6")) << frames.back();
}

TEST_F(TerminalPlay, ALossShowsTheLossPanelAndTheButtonsLetterRestarts) {
  const auto frames = Play(scenario::kKillZone, {{0.1, Char(U' ')}, {1.0, Char(U'R')}}, 2.0);
  ASSERT_EQ(frames.size(), 120u);
  // The start, with y up: cube 0 and the main cube on cube 1 in row 1, kill zones right of and
  // above the main cube, the preview on one of the free cells beside it.
  const std::string& start = frames[2];
  EXPECT_TRUE(Shows(start, "| .[]@@")) << start;
  EXPECT_TRUE(Shows(start, "XX")) << start;
  EXPECT_TRUE(Shows(start, "::")) << start;
  EXPECT_TRUE(Shows(start, "Tap to place a cube")) << start;
  EXPECT_TRUE(Shows(start, "@@ you  [] cube  :: next cube  XX kill zone")) << "the legend\n" << start;

  const int lost = FirstShowing(frames, "Level Failed");
  ASSERT_GE(lost, 6) << "the loss follows the tap at 0.1 s";
  EXPECT_LT(lost, 20);
  EXPECT_TRUE(Shows(frames[lost], ">[R] Restart")) << frames[lost];
  EXPECT_FALSE(Shows(frames[lost], "Tap to place a cube")) << "the hint slid away with the first paste\n"
                                                           << frames[lost];

  // R at 1.0 s restarted the level: the panel is gone and the cubes are back in place.
  EXPECT_TRUE(Shows(frames[59], "Level Failed")) << frames[59];
  EXPECT_FALSE(Shows(frames.back(), "Level Failed")) << frames.back();
  EXPECT_TRUE(Shows(frames.back(), "| .[]@@")) << frames.back();
}

TEST_F(TerminalPlay, QuitEndsTheSessionThroughItsQuittingHooksAndAScriptLeavesOnlyQuitToTheKeys) {
  // A script drives the session, so the space bar pastes nothing; q still ends it at 0.5 s.
  std::ofstream(temp / "script.txt") << "# keys only\n";
  options.script = temp / "script.txt";
  const auto frames = Play(scenario::kKillZone, {{0.2, Char(U' ')}, {0.5, Char(U'q')}}, 5.0);
  EXPECT_EQ(frames.size(), 30u) << "no frame after the q";
  EXPECT_EQ(FirstShowing(frames, "Level Failed"), -1) << frames.back();
  const std::string trace = app_test::ReadFile(temp / "trace.jsonl");
  EXPECT_EQ(trace.find("\"event\":\"paste\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"event\":\"quit\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("\"event\":\"end\""), std::string::npos) << trace;
}

TEST_F(TerminalPlay, AScriptedSessionTracesByteForByteAsTheHeadlessRunner) {
  // The view only reads: laying out and drawing every frame changes nothing of the game. A win, the Next button by
  // path, then pastes in the next level.
  std::ofstream(temp / "script.txt") << "0.5 tap\n1.5 click /Canvas/Level Win Panel/Next Button\n2.0 tap\n2.6 tap\n";
  options.script = temp / "script.txt";
  const auto frames = Play(scenario::kWinZone, {}, 3.5);
  ASSERT_EQ(frames.size(), 210u);

  fs::create_directories(temp / "run-data");
  engine::Preferences::Open(temp / "run-data" / "prefs.sqlite3").SetInt("Levels_Levels_System", scenario::kWinZone);
  const std::string arguments = "run --scene " + options.scene + " --seed 1 --frames 210 --script " +
                                (temp / "script.txt").string() + " --data-dir " + (temp / "run-data").string() +
                                " --trace " + (temp / "run.jsonl").string();
  ASSERT_EQ(app_test::RunZelvorn(arguments, temp / "run-out"), 0) << app_test::ReadFile(temp / "run-out");
  const std::string headless = app_test::ReadFile(temp / "run.jsonl");
  EXPECT_NE(headless.find("\"event\":\"ui_click\""), std::string::npos) << "the script reached the panel";
  EXPECT_EQ(app_test::ReadFile(temp / "trace.jsonl"), headless);
}

TEST_F(TerminalPlay, TheAdsShowAsTextAFullScreenAdTakesTheTapsUntilItsCloseButtonAndARecordingReplaysThem) {
  // The game's level scene: the banner as soon as the remote values are in, the first cycle ad 3 s
  // later, after the popup's 2 s: on screen from about 5.4 s for 8 s. A space at 7 s, the up arrow (the
  // gold shortcut) at 7.5 s, 'c' at 8 s.
  fs::create_directories(temp / "data");
  std::ofstream(temp / "data" / "remote_config.json") << R"({"start_banner": 0, "sec_first_inter": 3})";
  // A launch first gives the data folder its install id, which the recording carries to the replay.
  ASSERT_EQ(app_test::RunZelvorn("run --frames 1 --data-dir " + (temp / "data").string(), temp / "first-out"), 0);
  options.scene = "0";
  options.dataDir = temp / "data";
  options.trace = temp / "trace.jsonl";
  options.record = temp / "session.txt";
  const auto frames = Run({{7.0, Char(U' ')}, {7.5, Key(Kind::Up)}, {8.0, Char(U'c')}}, 10);
  ASSERT_EQ(frames.size(), 600u);

  const int banner = FirstShowing(frames, "Ad: Brook banner");
  const int popup = FirstShowing(frames, "00:02");
  const int ad = FirstShowing(frames, "Advertisement");
  ASSERT_GE(banner, 0) << frames.back();
  ASSERT_GT(popup, banner) << frames[popup];
  EXPECT_TRUE(Shows(frames[popup], "An ad is coming up")) << frames[popup];
  // Each scheduler step counts from the frame after it was planned; the ad's event comes at the next drain.
  EXPECT_NEAR(FirstShowing(frames, "00:01", popup), popup + 61, 1) << "a second later";
  ASSERT_GE(ad, popup + 120);
  EXPECT_LE(ad, popup + 123) << frames[ad];
  // The ad covers the game's UI: only its own panel, whose button is selected.
  EXPECT_TRUE(Shows(frames[ad], "Ad closes in 8 s")) << frames[ad];
  EXPECT_TRUE(Shows(frames[ad], ">[C] Close ad")) << frames[ad];
  EXPECT_FALSE(Shows(frames[ad], "Level 1")) << frames[ad];
  EXPECT_FALSE(Shows(frames[ad], "Skip level")) << frames[ad];

  // The space at 7 s clicked the ad, the up arrow reached nothing; 'c' at 8 s closed it and the game is back.
  EXPECT_TRUE(Shows(frames[479], "Advertisement")) << frames[479];
  EXPECT_FALSE(Shows(frames[481], "Advertisement")) << frames[481];
  EXPECT_TRUE(Shows(frames[481], "Level 1")) << frames[481];
  const std::string trace = app_test::ReadFile(temp / "trace.jsonl");
  EXPECT_EQ(trace.find("\"event\":\"paste\""), std::string::npos);
  EXPECT_EQ(trace.find("\"reason\":\"shortcut\""), std::string::npos);
  EXPECT_NE(trace.find("\"what\":\"clicked\""), std::string::npos);
  EXPECT_NE(trace.find("\"what\":\"hidden\""), std::string::npos);

  // The recording holds the touches on the ad and the data folder, so the headless replay plays the
  // same session with nothing else.
  const std::string recording = app_test::ReadFile(temp / "session.txt");
  EXPECT_NE(recording.find(" ad click\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" ad dismiss\n"), std::string::npos) << recording;
  const std::string arguments =
      "run --scene 0 --script " + (temp / "session.txt").string() + " --trace " + (temp / "replay.jsonl").string();
  ASSERT_EQ(app_test::RunZelvorn(arguments, temp / "replay-out"), 0) << app_test::ReadFile(temp / "replay-out");
  EXPECT_TRUE(app_test::ReadFile(temp / "replay.jsonl") == trace) << "the replay differs";
}

TEST_F(TerminalPlay, ARecordedSessionReplaysHeadlessToTheSameTraceBytes) {
  // Keys, not a script: a paste that wins, Enter on the panel's Next, then arrows and pastes in the next level.
  options.record = temp / "recording.txt";
  const auto frames = Play(scenario::kWinZone,
                           {{0.5, Char(U' ')},
                            {1.5, Key(Kind::Enter)},
                            {2.0, Key(Kind::Up)},
                            {2.2, Char(U' ')},
                            {2.6, Key(Kind::Left)},
                            {2.7, Char(U' ')}},
                           3.5);
  ASSERT_EQ(frames.size(), 210u);
  const std::string recording = app_test::ReadFile(temp / "recording.txt");
  EXPECT_NE(recording.find(" key up\n"), std::string::npos) << recording;
  EXPECT_NE(recording.find(" click /Canvas/Level Win Panel/Next Button\n"), std::string::npos) << recording;

  // The level the session started on comes with the recording, into an empty folder.
  const std::string arguments = "run --scene " + options.scene + " --script " + (temp / "recording.txt").string() +
                                " --data-dir " + (temp / "run-data").string() + " --trace " +
                                (temp / "run.jsonl").string();
  ASSERT_EQ(app_test::RunZelvorn(arguments, temp / "run-out"), 0) << app_test::ReadFile(temp / "run-out");
  EXPECT_EQ(app_test::ReadFile(temp / "run.jsonl"), app_test::ReadFile(temp / "trace.jsonl"));
}

}  // namespace
}  // namespace terminal_test
