// The level search on layouts built in code: what a path may use, and the limits it must keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/levelcheck/WinningPath.h"

namespace {

using levelcheck::Box;
using levelcheck::Cell;
using levelcheck::LevelLayout;

Box CellZone(int x, int y) { return levelcheck::BoxAround(Cell{x, y, 0}, 0.5f); }

// A start on (0, 1) with a wall of kill zones above row 1 from x = 1 to 3, and the win zone on (4, 1).
LevelLayout Corridor() {
  LevelLayout level;
  level.taken = {{-1, 1, 0}, {0, 1, 0}};
  level.newest = {0, 1, 0};
  level.mainCubeHalfEdge = 0.468f;
  for (int x = 1; x <= 3; ++x) level.killZones.push_back(CellZone(x, 2));
  level.winZones.push_back(CellZone(4, 1));
  level.hopInterval = 0.5f;
  return level;
}

// Every step a free neighbour of the one before, never row 0, never taken, never a kill zone.
void ExpectPlayable(const LevelLayout& level, const std::vector<Cell>& path) {
  Cell from = level.newest;
  std::vector<Cell> taken = level.taken;
  for (const Cell& c : path) {
    EXPECT_EQ(std::abs(c.x - from.x) + std::abs(c.y - from.y), 1) << "not a neighbour of the newest cell";
    EXPECT_NE(c.y, 0);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), c), 0) << "pasted on a taken cell";
    for (const Box& kill : level.killZones) EXPECT_FALSE(levelcheck::Overlap(levelcheck::BoxAround(c, 0.468f), kill));
    taken.push_back(c);
    from = c;
  }
}

TEST(WinningPath, FindsTheShortestWayPastKillZonesAndTakenCells) {
  LevelLayout level = Corridor();
  levelcheck::PathSearch straight = levelcheck::FindWinningPath(level);
  ASSERT_TRUE(straight.Winnable()) << straight.refusal;
  EXPECT_EQ(straight.path.size(), 4u);
  ExpectPlayable(level, straight.path);

  // A taken cell in the corridor and kill zones below it force the way round, above the wall.
  level.taken.push_back({2, 1, 0});
  level.killZones.push_back(CellZone(1, -1));
  level.killZones.push_back(CellZone(2, -1));
  levelcheck::PathSearch around = levelcheck::FindWinningPath(level);
  ASSERT_TRUE(around.Winnable()) << around.refusal;
  ExpectPlayable(level, around.path);
  EXPECT_EQ(around.path.back(), (Cell{4, 1, 0}));
  EXPECT_GT(around.path.size(), 4u);
}

TEST(WinningPath, NeverCrossesRowZero) {
  LevelLayout level = Corridor();
  level.winZones = {CellZone(2, -1)};
  EXPECT_EQ(levelcheck::FindWinningPath(level).refusal,
            "no way of pastes reaches a win zone without touching a kill zone");
}

// A win zone in a pocket of taken cells: the paste there leaves the preview cube no cell, which
// loses before the win counts, except on the very first paste of the level.
TEST(WinningPath, AWinThatBoxesThePreviewInCountsOnlyOnTheFirstPaste) {
  LevelLayout level;
  level.taken = {{-1, 3, 0}, {1, 3, 0}, {0, 4, 0}, {0, 2, 0}};
  level.newest = {0, 2, 0};
  level.winZones = {CellZone(0, 3)};
  level.killZones = {CellZone(1, 2), CellZone(-1, 2), CellZone(0, 1)};
  struct Case {
    bool hasPasted;
    bool winnable;
  };
  for (const Case& c : {Case{false, true}, Case{true, false}}) {
    level.hasPasted = c.hasPasted;
    EXPECT_EQ(levelcheck::FindWinningPath(level).Winnable(), c.winnable) << "hasPasted " << c.hasPasted;
  }
}

TEST(WinningPath, KeepsWithinTheBlockBudgetAndTheCountdown) {
  struct Case {
    std::optional<int> blocks;
    std::optional<float> seconds;
    bool running;
    std::string refusal;  // "" when winnable
    std::optional<int> blocksToSpare;
    std::optional<float> secondsToSpare;
  };
  const Case cases[] = {
      // Paste N of a budget of N loses: 4 pastes need 5 blocks.
      {5, {}, false, "", 0, {}},
      {4, {}, false, "the shortest winning path needs 4 pastes, but the block budget of 4 loses at paste 4", {}, {}},
      // The clock starts with the first paste: 3 waits of 0.5 s.
      {{}, 1.6f, false, "", {}, 0.1f},
      {{},
       1.5f,
       false,
       "the shortest winning path needs 4 pastes, 1.5 s at one paste every 0.5 s, but the countdown gives 1.5 s",
       {},
       {}},
      // Once it runs, every paste waits.
      {{}, 2.5f, true, "", {}, 0.5f},
  };
  for (const Case& c : cases) {
    LevelLayout level = Corridor();
    level.blocksLeft = c.blocks;
    level.secondsLeft = c.seconds;
    level.countdownRunning = c.running;
    const levelcheck::PathSearch search = levelcheck::FindWinningPath(level);
    EXPECT_EQ(search.refusal, c.refusal);
    if (!c.refusal.empty()) continue;
    EXPECT_EQ(search.blocksToSpare, c.blocksToSpare);
    ASSERT_EQ(search.secondsToSpare.has_value(), c.secondsToSpare.has_value());
    if (c.secondsToSpare) {
      EXPECT_NEAR(*search.secondsToSpare, *c.secondsToSpare, 1e-4f);
    }
  }
}

TEST(WinningPath, ALevelWithoutAWinZoneIsRefused) {
  LevelLayout level = Corridor();
  level.winZones.clear();
  EXPECT_EQ(levelcheck::FindWinningPath(level).refusal, "the level has no win zone");
}

// A zone far out, or at no number at all, is refused before a plane is laid out for it.
TEST(WinningPath, AZoneTooFarOutOrNotANumberIsRefusedNotLaidOut) {
  struct Case {
    const char* name;
    float x;
    const char* refusal;
  };
  for (const Case& c : {Case{"far", 1e9f, "more than the 4194304 the check lays out"},
                        Case{"past int", 3e9f, "more than the 4194304 the check lays out"},
                        Case{"nan", std::nanf(""), "not a number"}}) {
    LevelLayout level = Corridor();
    level.killZones.push_back(Box{{c.x, 1, 0}, {c.x + 1, 2, 1}});
    EXPECT_NE(levelcheck::FindWinningPath(level).refusal.find(c.refusal), std::string::npos) << c.name;
  }
  LevelLayout wide = Corridor();
  wide.killZones.push_back(CellZone(400, 2));
  EXPECT_TRUE(levelcheck::FindWinningPath(wide).Winnable()) << "a wide level within the limit is still checked";
}

}  // namespace
