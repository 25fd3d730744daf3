#include "game/GeneratedLevel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Zelvorn {

namespace {

// splitmix64 over the level number: the game's shared generator is seeded per run, and a level
// must not depend on the run it is drawn in.
class LevelDraws {
 public:
  explicit LevelDraws(int32_t levelNumber) : state_(0x5EEDu ^ (static_cast<uint64_t>(levelNumber) << 20)) {}
  double Uniform() {  // in [0, 1)
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / 9007199254740992.0;  // 2^53
  }
  int Range(int lo, int hi) { return lo + static_cast<int>(Uniform() * (hi - lo + 1)); }  // both included
  bool Chance(double p) { return Uniform() < p; }

 private:
  uint64_t state_;
};

// The bounds the drawing keeps to, set from the human-like player's measured win rates.
constexpr double kDeadlyShareLow = 0.15, kDeadlyShareHigh = 0.30;  // of the wrong cells beside each step
constexpr float kHopLow = 0.67f, kHopHigh = 0.70f;                 // seconds
constexpr int kSpareBlocksLow = 9, kSpareBlocksHigh = 11;
constexpr float kSecondsPerPasteLow = 2.5f, kSecondsPerPasteHigh = 2.7f;  // of countdown, at the player's pace
constexpr int kLongestSidestep = 2;                                       // cells along a row before climbing on
constexpr int kGold = 3;
constexpr double kRiskLow = 1.75, kRiskHigh = 2.25;
constexpr int kMostDraws = 64;

constexpr std::array<std::array<int, 2>, 4> kSteps = {{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};

bool Inside(const GeneratedGrid& grid, GridCell c) {
  return c.x >= grid.minX && c.x <= grid.maxX && c.y >= grid.minY && c.y <= grid.maxY;
}

bool Holds(const std::vector<GridCell>& cells, GridCell c) {
  return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// Up a row at a time, with a sidestep along each row first: never back over itself.
std::vector<GridCell> DrawPath(LevelDraws& draws, const GeneratedGrid& grid) {
  std::vector<GridCell> path;
  GridCell at = grid.start;
  while (at.y < grid.maxY) {
    const int direction = draws.Chance(0.5) ? 1 : -1;
    for (int n = draws.Range(0, kLongestSidestep); n > 0; --n) {
      const GridCell next{at.x + direction, at.y};
      if (!Inside(grid, next)) break;
      path.push_back(at = next);
    }
    path.push_back(at = GridCell{at.x, at.y + 1});
  }
  return path;
}

// The cells the preview cube may stand on beside `from` besides `next`, given what is taken.
std::vector<GridCell> OtherCells(GridCell from, GridCell next, const std::vector<GridCell>& taken) {
  std::vector<GridCell> cells;
  for (const auto& s : kSteps) {
    const GridCell c{from.x + s[0], from.y + s[1]};
    if (c != next && c.y != 0 && !Holds(taken, c)) cells.push_back(c);
  }
  return cells;
}

double RiskOf(const GeneratedLevel& level, GridCell start) {
  double risk = 0.0;
  std::vector<GridCell> taken{start};
  for (const GridCell& cell : level.path) {
    const std::vector<GridCell> others = OtherCells(taken.back(), cell, taken);
    const auto deadly =
        std::count_if(others.begin(), others.end(), [&](GridCell c) { return Holds(level.killZones, c); });
    if (!others.empty()) risk += static_cast<double>(deadly) / static_cast<double>(others.size());
    taken.push_back(cell);
  }
  return risk;
}

GeneratedLevel DrawOnce(LevelDraws& draws, const GeneratedGrid& grid) {
  GeneratedLevel level;
  level.path = DrawPath(draws, grid);
  const double deadlyShare = kDeadlyShareLow + (kDeadlyShareHigh - kDeadlyShareLow) * draws.Uniform();
  std::vector<GridCell> walked{grid.start};
  for (const GridCell& cell : level.path) {
    const GridCell from = walked.back();
    for (const auto& s : kSteps) {
      const GridCell wrong{from.x + s[0], from.y + s[1]};
      if (wrong == cell || !Inside(grid, wrong) || Holds(walked, wrong) || Holds(level.path, wrong) ||
          Holds(level.killZones, wrong))
        continue;
      if (draws.Chance(deadlyShare)) level.killZones.push_back(wrong);
    }
    walked.push_back(cell);
  }
  for (int i = 0; i < kGold; ++i) {
    const GridCell coin = level.path[static_cast<size_t>(draws.Range(0, static_cast<int>(level.path.size()) - 2))];
    if (!Holds(level.gold, coin)) level.gold.push_back(coin);
  }
  const auto pastes = static_cast<int32_t>(level.path.size());
  level.hopInterval =
      std::round((kHopLow + (kHopHigh - kHopLow) * static_cast<float>(draws.Uniform())) * 100.0f) / 100.0f;
  level.blocks = pastes + 1 + draws.Range(kSpareBlocksLow, kSpareBlocksHigh);
  const float perPaste =
      kSecondsPerPasteLow + (kSecondsPerPasteHigh - kSecondsPerPasteLow) * static_cast<float>(draws.Uniform());
  level.countdown = std::round(static_cast<float>(pastes) * perPaste);
  level.risk = RiskOf(level, grid.start);
  return level;
}

}  // namespace

// Draws until the risk falls inside its bounds; the draws go on from the same sequence, so the
// level stays a function of its number. After kMostDraws the nearest draw is kept.
GeneratedLevel DrawGeneratedLevel(int32_t levelNumber, const GeneratedGrid& grid) {
  LevelDraws draws(levelNumber);
  GeneratedLevel nearest;
  double nearestMiss = 1e9;
  for (int n = 0; n < kMostDraws; ++n) {
    GeneratedLevel level = DrawOnce(draws, grid);
    const double miss = std::max({0.0, kRiskLow - level.risk, level.risk - kRiskHigh});
    if (miss == 0.0) return level;
    if (miss < nearestMiss) nearestMiss = miss, nearest = std::move(level);
  }
  return nearest;
}

}  // namespace Zelvorn
