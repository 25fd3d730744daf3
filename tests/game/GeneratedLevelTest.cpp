// Levels drawn from their number: the same for everyone, winnable by construction, and cut from
// the kit with only their own pieces.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GeneratedLevelTemplate.h"

namespace {

using nlohmann::json;
using Zelvorn::GridCell;

// Each test hands the generator or the kit functions a known input and checks the result by
// walking or indexing it. The drawing tests run on this one grid: the first follows a drawn path
// cell by cell from the start and tests the limits against its length, the second compares whole
// levels. The template tests build a small kit in JSON, read a grid from it, cut it down to a
// handmade level, then remove parts to see it refused. They address children by index, so the
// order in which the kit lists its pieces matters.
const Zelvorn::GeneratedGrid kGrid{-3, 1, 3, 8, {0, 1}};

// Sums the horizontal and vertical distance, so a diagonal step (1 + 1 = 2) and staying on the
// same cell (0) both fail.
bool Neighbours(GridCell a, GridCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

bool Holds(const std::vector<GridCell>& cells, GridCell c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

TEST(GeneratedLevel, EveryDrawClimbsAWayFreeOfKillZonesWithinItsModes) {
  for (int32_t number = 1; number <= 300; ++number) {
    SCOPED_TRACE(number);
    const Zelvorn::GeneratedLevel level = Zelvorn::DrawGeneratedLevel(number, kGrid);
    ASSERT_FALSE(level.path.empty());
    // The start is not part of the path but counts as walked, so a path that comes back to it
    // fails as well.
    GridCell from = kGrid.start;
    std::vector<GridCell> walked{from};
    for (const GridCell& c : level.path) {
      // Fatal, unlike the checks below it, because each later step is measured from this cell.
      ASSERT_TRUE(Neighbours(from, c)) << c.x << "," << c.y;
      EXPECT_FALSE(Holds(walked, c)) << "the way never crosses itself";
      EXPECT_FALSE(Holds(level.killZones, c)) << "no kill zone on the way";
      EXPECT_TRUE(c.x >= kGrid.minX && c.x <= kGrid.maxX && c.y >= kGrid.minY && c.y <= kGrid.maxY);
      // The inner assignment moves the walk on to this cell, and the same expression records it as
      // visited.
      walked.push_back(from = c);
    }
    EXPECT_EQ(level.path.back().y, kGrid.maxY) << "the win cell is on the top row";
    const auto pastes = static_cast<int32_t>(level.path.size());
    // Each path cell costs one paste, so a path of 8 cells needs a budget of at least 9.
    EXPECT_GT(level.blocks, pastes) << "the winning paste is not the last block";
    // Strictly more time than the hops between pastes take: 8 pastes at an interval of 0.65 s
    // leave 7 gaps, so the countdown must exceed 4.55 s.
    EXPECT_GT(level.countdown, static_cast<float>(pastes - 1) * level.hopInterval);
    EXPECT_FALSE(level.gold.empty());
  }
}

TEST(GeneratedLevel, ALevelIsAFunctionOfItsNumber) {
  // Floats are compared exactly on purpose: the same number has to give the same values, not
  // merely close ones.
  const auto same = [](const Zelvorn::GeneratedLevel& a, const Zelvorn::GeneratedLevel& b) {
    return a.path == b.path && a.killZones == b.killZones && a.gold == b.gold && a.hopInterval == b.hopInterval &&
           a.blocks == b.blocks && a.countdown == b.countdown;
  };
  EXPECT_TRUE(same(Zelvorn::DrawGeneratedLevel(57, kGrid), Zelvorn::DrawGeneratedLevel(57, kGrid)));
  int alike = 0;
  // Compares 20 pairs, 25 with 26 up to 44 with 45; each match adds 1, so a single equal pair
  // fails the test.
  for (int32_t n = 25; n < 45; ++n)
    alike += same(Zelvorn::DrawGeneratedLevel(n, kGrid), Zelvorn::DrawGeneratedLevel(n + 1, kGrid));
  EXPECT_EQ(alike, 0) << "neighbouring numbers draw different levels";
}

json Piece(const std::string& name, int x, int y) { return {{"name", name}, {"transform", {{"position", {x, y, 0}}}}}; }

json SmallKit() {
  json children = json::array({Piece("Preview Cube", 0, 1), Piece("Kill Zone 0", -1, 1), Piece("Kill Zone 1", 1, 1),
                               Piece("Kill Zone 2", 0, 2), Piece("Win Zone 0", 0, 2), Piece("Win Zone 1", 1, 2),
                               Piece("Gold 0", 1, 1), Piece("Gold 1", 0, 2)});
  // The modes come last, as child 8, with the block budget as component 1. The refusal test
  // removes it by those two indices.
  children.push_back({{"name", "Modes"},
                      {"components",
                       {{{"type", "CountdownTimer"}, {"fields", {{"timeRemaining", 60}}}},
                        {{"type", "LimitedCubes"}, {"fields", {{"blocksCount", 20}}}},
                        {{"type", "SppedManage"}, {"fields", {{"cgangeSpeed", 0.7}}}}}}});
  return {{"type", "template"},
          {"object",
           {{"name", "Generated Level"},
            {"components", {{{"type", "GameController"}, {"fields", {{"cubeChangePlaceSpeed", 0.7}}}}}},
            {"children", children}}}};
}

// The preview cube gives the start, and the extent of the pieces gives the bounds: x from -1, y up
// to 2.
TEST(GeneratedLevelTemplate, KeepsOnlyTheLevelsOwnPiecesAndSetsItsModes) {
  const json kit = SmallKit();
  const Zelvorn::GeneratedGrid grid = Zelvorn::GridOfKit(kit);
  EXPECT_EQ(grid.minX, -1);
  EXPECT_EQ(grid.maxY, 2);
  EXPECT_EQ(grid.start, (GridCell{0, 1}));

  // The way runs from (0, 1) over (1, 1) to (1, 2). Of the kit's three kill zones only the one at
  // (-1, 1) is wanted, of its two gold pieces only the one at (1, 1), and of its two win zones one
  // remains, at the path's last cell.
  Zelvorn::GeneratedLevel level;
  level.path = {{1, 1}, {1, 2}};
  level.killZones = {{-1, 1}};
  level.gold = {{1, 1}};
  level.hopInterval = 0.65f;
  level.blocks = 5;
  level.countdown = 9.0f;
  const json made = Zelvorn::GeneratedLevelTemplate(kit, level);
  // Names are checked in order first, since the checks below rely on it: kill zone at 1, win zone
  // at 2, modes at 4.
  std::vector<std::string> names;
  for (const json& child : made["object"]["children"]) names.push_back(child["name"]);
  EXPECT_EQ(names, (std::vector<std::string>{"Preview Cube", "Kill Zone 0", "Win Zone", "Gold 0", "Modes"}));
  EXPECT_EQ(made["object"]["children"][1]["transform"]["position"][0], -1);
  EXPECT_EQ(made["object"]["children"][2]["transform"]["position"][0], 1) << "the win zone at the way's end";
  EXPECT_FLOAT_EQ(made["object"]["components"][0]["fields"]["cubeChangePlaceSpeed"].get<float>(), 0.65f);
  const json& modes = made["object"]["children"][4]["components"];
  EXPECT_FLOAT_EQ(modes[0]["fields"]["timeRemaining"].get<float>(), 9.0f);
  EXPECT_EQ(modes[1]["fields"]["blocksCount"], 5);
  // The hop interval goes to two places, the controller and the speed manager, and both must agree
  // because the manager writes its own value into the controller.
  EXPECT_FLOAT_EQ(modes[2]["fields"]["cgangeSpeed"].get<float>(), 0.65f);
}

TEST(GeneratedLevelTemplate, AKitWithoutItsPiecesIsRefusedByName) {
  json noKillZones = SmallKit();
  auto& children = noKillZones["object"]["children"];
  // A match at position 0 makes this a prefix test, so every kill zone goes whatever its number.
  children.erase(std::remove_if(children.begin(), children.end(),
                                [](const json& c) { return c["name"].get<std::string>().rfind("Kill", 0) == 0; }),
                 children.end());
  EXPECT_THROW(Zelvorn::GridOfKit(noKillZones), Zelvorn::KitRefused);

  json noBudget = SmallKit();
  noBudget["object"]["children"][8]["components"].erase(1);
  Zelvorn::GeneratedLevel level;
  level.path = {{1, 1}};
  try {
    Zelvorn::GeneratedLevelTemplate(noBudget, level);
    ADD_FAILURE() << "a kit without a block budget is refused";
  } catch (const Zelvorn::KitRefused& e) {
    // The exception type alone would not tell which piece was missed, so the text has to name the
    // component.
    EXPECT_NE(std::string(e.what()).find("LimitedCubes"), std::string::npos) << e.what();
  }
  EXPECT_THROW(Zelvorn::ReadKit("/nonexistent/kit.json"), Zelvorn::KitRefused);
}

}  // namespace
