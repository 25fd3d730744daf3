// How a level ends, played through the headless runner: the four losses, a win, a win after a
// loss, and a restart.
#include <gtest/gtest.h>

#include "tests/scenarios/Scenario.h"

namespace {

using scenario::Play;

// Traces and dumps name an object by its full path from the scene root, and a played level sits
// under the holder by its own name: Root("kill-zone") gives "/Level Holder/kill-zone".
std::string Root(const std::string& level) { return "/Level Holder/" + level; }

// One tap is enough to lose here, and the trace must show the order paste, contact, game_over. The
// dump is taken at 1 s, while the blown-apart cubes still exist.
TEST(LevelEnd, KillZoneContactLoses) {
  const auto run = Play(scenario::kKillZone, "0.1 tap\n", 1.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto pastes = run.Events("paste");
  // Asserted before the order checks: without a paste, First gives -1 and the comparison with the
  // loss below would pass for nothing.
  ASSERT_EQ(pastes.size(), 1u);
  const int contact = run.First("contact");
  const int over = run.First("game_over");
  ASSERT_GE(over, 0) << "every neighbour of the start is a kill zone";
  // The same guard for the contact, since -1 would also count as earlier than the loss.
  ASSERT_GE(contact, 0) << "the loss comes from the kill zone's contact";
  EXPECT_GT(over, run.First("paste"));
  EXPECT_LT(contact, over);
  EXPECT_EQ(run.Events("game_over").size(), 1u) << "a second GameOver does nothing";
  EXPECT_EQ(run.Events("game_over")[0]["cause"], "kill_zone");
  // The last change is what counts, so a panel opened and closed again would fail.
  EXPECT_EQ(run.Events("active", "/Canvas/Level Over Panel").back()["active"], true);
  EXPECT_EQ(run.Events("anim_flag", "/Canvas/Broken Screen").back()["value"], true);
  EXPECT_EQ(run.Events("active", Root("kill-zone") + "/Preview Cube").back()["active"], false);
  EXPECT_TRUE(run.Object("/Cube 0").is_object()) << "the exploded cubes are detached from the spawner";
  // The spawner must still be there, or the null on its child below would prove nothing about the
  // cube having left it.
  EXPECT_TRUE(run.Object(Root("kill-zone") + "/Cube Spawner").is_object());
  EXPECT_TRUE(run.Object(Root("kill-zone") + "/Cube Spawner/Cube 0").is_null());
}

// The same level and tap as the test above, run to 6 s instead of 1 s: the root-level cube that
// dump still held must be gone from this one, while the loss itself stands.
TEST(LevelEnd, LostLevelsDebrisGoesOnceItHasFallenOutOfSight) {
  const auto run = Play(scenario::kKillZone, "0.1 tap\n", 6.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_EQ(run.Events("game_over").size(), 1u);
  EXPECT_TRUE(run.Object("/Cube 0").is_null()) << "fallen far below the camera's view by now";
  EXPECT_TRUE(run.Object("/Cube").is_null());
  EXPECT_EQ(run.Events("active", "/Canvas/Level Over Panel").back()["active"], true) << "still lost";
}

TEST(LevelEnd, BoxedInPreviewLosesAtTheNextHopNotAtTheFirstPaste) {
  // The only free neighbour of the start is a pocket: the preview goes there at once. A tap
  // pastes into the pocket; the preview, with nowhere to go, stays on the new cube without a
  // loss; the next hop finds nothing and loses.
  const auto run = Play(scenario::kBoxedIn, "0.2 tap\n", 1.5);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto hops = run.Events("hop");
  ASSERT_FALSE(hops.empty());
  // The first hop is fixed to the pocket's cell, so the test fails if the stage ever gives the
  // start another free neighbour.
  EXPECT_EQ(hops[0]["cell"], nlohmann::json::parse("[1,2,0]"));
  const auto pastes = run.Events("paste");
  ASSERT_EQ(pastes.size(), 1u);
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0]["frame"], 42)
      << "the hop after the first 0.7 s pause (0.7 s = 42 frames), not the paste at frame 13";
  EXPECT_EQ(over[0]["cause"], "boxed_in");
}

TEST(LevelEnd, SecondPasteOnTheBoxedInCellLosesRightAway) {
  // A tap before that hop pastes a second cube on the same cell; its own preview step now runs
  // with a paste behind it, so the level is lost at once, with the cube in place.
  const auto run = Play(scenario::kBoxedIn, "0.2 tap\n0.4 tap\n", 1.5);
  const auto pastes = run.Events("paste");
  ASSERT_EQ(pastes.size(), 2u);
  EXPECT_EQ(pastes[0]["cell"], pastes[1]["cell"]);
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u);
  // The loss shares the second paste's frame; waiting for the next hop, as after a single paste,
  // would put it later.
  EXPECT_EQ(over[0]["frame"], pastes[1]["frame"]);
  // These are positions in the trace, not frames: the loss must stand at least two entries after
  // the first paste, which leaves room for the second one between them.
  EXPECT_GT(run.First("game_over"), run.First("paste") + 1) << "after the second cube was placed";
}

// Three seconds run well past the 0.7 s pause after which this same level is lost once a cube has
// been pasted.
TEST(LevelEnd, NoLossWhileThePlayerHasNotPasted) {
  const auto run = Play(scenario::kBoxedIn, "", 3.0);
  EXPECT_TRUE(run.Events("game_over").empty()) << "a boxed-in preview costs nothing before the first paste";
}

TEST(LevelEnd, CountdownStartsWithTheFirstPasteAndLosesWhenItRunsOut) {
  const auto run = Play(scenario::kCountdown, "1 tap\n", 93.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto labels = run.Events("label", "/Canvas/Timer Panel/Timer Text");
  // Three labels keep the second and the last but one, both read below, clear of the ends of the
  // list.
  ASSERT_GE(labels.size(), 3u);
  EXPECT_EQ(labels[0]["text"], "01:31") << "90 s left shows the second under way";
  // The tap at 1 s is frame 60, so the change may come in frame 60 or 61.
  EXPECT_LT(labels[1]["frame"].get<int>(), 62) << "the first label change comes right after the tap";
  EXPECT_EQ(labels[labels.size() - 2]["text"], "00:00");
  EXPECT_EQ(labels.back()["text"], "Timer Out !");
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0]["frame"], labels.back()["frame"]);
  const int frame = over[0]["frame"];
  // 91 s is frame 5460, and 0.1 s allows six frames either way.
  EXPECT_NEAR(frame / 60.0, 1.0 + 90.0, 0.1) << "90 s after the first paste";
  EXPECT_EQ(over[0]["cause"], "time_out");
  EXPECT_EQ(run.Events("active", "/Level Holder/countdown/Countdown").back()["active"], false);
}

// The budget is three. The first two pastes bring the label from 3 to 2 and then 1; the third
// loses without writing a new label, yet its cube is placed and the main cube follows.
TEST(LevelEnd, LastBlockOfTheBudgetLosesAndStillPlacesItsCube) {
  const auto run = Play(scenario::kBlockBudget, "0.1 tap\n0.8 tap\n1.5 tap\n", 2.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const auto labels = run.Events("label", "/Canvas/Blocks Panel/Blocks Text");
  std::vector<std::string> texts;
  for (const auto& l : labels) texts.push_back(l["text"]);
  EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1"})) << "the spent count and its label stay at 1";
  const auto pastes = run.Events("paste");
  ASSERT_EQ(pastes.size(), 3u);
  const auto over = run.Events("game_over");
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(over[0]["frame"], pastes[2]["frame"]) << "the third paste loses";
  EXPECT_EQ(over[0]["cause"], "out_of_blocks");
  const auto mainCube = run.Object(Root("block-budget") + "/Main Cube");
  // A cell holds integers while the dump holds positions as strings, so each coordinate is
  // converted first: 2 must match "2" exactly.
  const auto& cell = pastes[2]["cell"];
  EXPECT_EQ(mainCube["position"],
            nlohmann::json::array({std::to_string(cell[0].get<int>()), std::to_string(cell[1].get<int>()),
                                   std::to_string(cell[2].get<int>())}))
      << "the main cube moved onto the last cube";
}

// The counterpart of the kill zone test: one tap into the zone, one win and no loss.
TEST(LevelEnd, WinZoneContactWins) {
  const auto run = Play(scenario::kWinZone, "0.1 tap\n", 1.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Events("game_win").size(), 1u);
  EXPECT_TRUE(run.Events("game_over").empty());
  EXPECT_EQ(run.Events("active", "/Canvas/Level Win Panel").back()["active"], true);
}

// A single contact brings both outcomes, so a loss does not keep the win from being recorded.
TEST(LevelEnd, OneZoneThatBothLosesAndWinsShowsBothPanels) {
  const auto run = Play(scenario::kLoseThenWin, "0.1 tap\n", 1.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const int over = run.First("game_over");
  const int win = run.First("game_win");
  ASSERT_GE(over, 0);
  ASSERT_GE(win, 0);
  EXPECT_LT(over, win) << "the kill test runs before the win test";
  // Read from the final dump rather than from the trace: both panels are still open when the run
  // ends.
  EXPECT_EQ(run.Object("/Canvas/Level Over Panel")["active"], true);
  EXPECT_EQ(run.Object("/Canvas/Level Win Panel")["active"], true);
}

// The tap loses the level first, because the button clicked at 0.5 s belongs to the loss panel.
// The second scene load is the restart, and the dump shows the new scene.
TEST(LevelEnd, RestartBuildsAFreshLevel) {
  const auto run = Play(scenario::kKillZone, "0.1 tap\n0.5 click /Canvas/Level Over Panel/Restart Button\n", 1.0);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Events("scene_load").size(), 2u);
  const int reload = static_cast<int>(run.Events("scene_load").back()["frame"]);
  EXPECT_EQ(run.Object("/Canvas/Level Over Panel")["active"], false);
  EXPECT_EQ(run.Object("/Canvas/Broken Screen").is_object(), true);
  // The new controller recorded only the initial cubes again: both are back under the spawner.
  EXPECT_TRUE(run.Object(Root("kill-zone") + "/Cube Spawner/Cube 0").is_object());
  EXPECT_TRUE(run.Object(Root("kill-zone") + "/Cube Spawner/Cube 1").is_object());
  bool hopAfterReload = false;
  // Hops before the reload belong to the lost level, so just those from its frame on show that the
  // new preview is moving.
  for (const auto& hop : run.Events("hop")) hopAfterReload |= hop["frame"].get<int>() >= reload;
  EXPECT_TRUE(hopAfterReload) << "the new level's preview hops again";
  // The one loss is the one before the restart; the fresh level, with no tap of its own, adds
  // none.
  EXPECT_TRUE(run.Events("game_over").size() == 1u);
}

}  // namespace
