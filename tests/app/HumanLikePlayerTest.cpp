// `zelvorn run --autoplay=human`: the human-like player's taps come a reaction time after it
// sees the preview on its planned cell, so a slow player loses where a quick one wins; and its
// reaction times keep to their distribution.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "app/ReactionTime.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Wins out of attempts at shipped level 25 (a narrow corridor between kill zones, hops every
// 1.35 s), ads off.
std::pair<int, int> WinsInTheCorridor(const std::string& player, const fs::path& dir) {
  const std::string arguments = "run --autoplay=" + player + " --attempts 20 --level 25 --seed 3 --quiet --data-dir " +
                                (dir / "data").string() +
                                " --settings " ZELVORN_ROOT "/scripts/levels/measuring-settings.json";
  const fs::path out = dir / "out.txt";
  EXPECT_EQ(app_test::RunZelvorn(arguments, out), 0) << app_test::ReadFile(out);
  std::smatch found;
  const std::string text = app_test::ReadFile(out);
  if (!std::regex_search(text, found, std::regex("autoplay: won (\\d+) of (\\d+) attempts"))) {
    ADD_FAILURE() << text;
    return {0, 0};
  }
  return {std::stoi(found[1]), std::stoi(found[2])};
}

TEST(HumanLikePlayer, LateTapsLoseWhereQuickOnesWin) {
  struct Case {
    const char* player;
    int fewestWins, mostWins;
  };
  // A reaction time without spread and floor makes the player's lateness exact: none at all
  // plays as the perfect bot does; 2 s is later than every hop.
  for (const Case& c :
       {Case{"perfect", 20, 20}, Case{"human --reaction-mean 0 --reaction-sd 0 --reaction-least 0", 20, 20},
        Case{"human --reaction-mean 2 --reaction-sd 0 --reaction-least 0", 0, 1}}) {
    SCOPED_TRACE(c.player);
    const engine::test::TempFolder temp;
    const auto [wins, attempts] = WinsInTheCorridor(c.player, temp.Path());
    EXPECT_EQ(attempts, 20) << "every attempt is played to its end";
    EXPECT_GE(wins, c.fewestWins);
    EXPECT_LE(wins, c.mostWins);
  }
}

TEST(HumanLikePlayer, TheSameSeedPlaysTheSameAttempts) {
  const engine::test::TempFolder one, two;
  const std::string common = "run --autoplay=human --attempts 10 --level 3 --seed 8 --quiet --settings " ZELVORN_ROOT
                             "/scripts/levels/measuring-settings.json --data-dir ";
  ASSERT_EQ(app_test::RunZelvorn(common + (one / "data").string(), one / "out.txt"), 0);
  ASSERT_EQ(app_test::RunZelvorn(common + (two / "data").string(), two / "out.txt"), 0);
  EXPECT_EQ(app_test::ReadFile(one / "out.txt"), app_test::ReadFile(two / "out.txt"));
}

TEST(ReactionClock, DrawsKeepToTheirMeanSpreadAndFloor) {
  zelvorn_app::ReactionClock clock({0.45, 0.12, 0.15}, 42);
  const int n = 20000;
  double sum = 0.0, squares = 0.0, least = 1e9;
  for (int i = 0; i < n; ++i) {
    const double t = clock.Draw();
    sum += t;
    squares += t * t;
    least = std::min(least, t);
  }
  const double mean = sum / n;
  EXPECT_NEAR(mean, 0.45, 0.005);
  EXPECT_NEAR(std::sqrt(squares / n - mean * mean), 0.12, 0.005);
  EXPECT_GE(least, 0.15);

  zelvorn_app::ReactionClock slowFloor({0.2, 0.3, 0.5}, 1);
  for (int i = 0; i < 100; ++i) EXPECT_GE(slowFloor.Draw(), 0.5) << "no draw below the floor";
}

}  // namespace
