#include "app/levelcheck/WinningPath.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <deque>
#include <iomanip>
#include <sstream>

namespace levelcheck {

namespace {

// Cells this far beyond everything the level holds are never worth a paste.
constexpr int kRegionMargin = 2;
// Depth-first steps before the search gives up; levels worth shipping need far fewer.
constexpr int64_t kStepLimit = 20'000'000;
constexpr int kUnreachable = INT_MAX / 2;

// The hop order of the preview cube, kept so that equal paths are chosen the same way every run.
constexpr std::array<std::array<int, 2>, 4> kSteps = {{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};

// Cells of the largest plane the check lays out, a few megabytes: far beyond any level worth
// shipping, and short of where a zone placed at a hostile coordinate would take it.
constexpr double kMaxPlaneCells = 4'194'304;

enum class Kind : uint8_t { Free, Taken, Deadly };

// Why the level's plane is too large to lay out, or "" when it is not; the same extent as Plane's,
// taken in doubles so that no coordinate can overflow on the way.
std::string PlaneTooLarge(const LevelLayout& level) {
  double lo[2] = {double(level.newest.x), double(level.newest.y)};
  double hi[2] = {lo[0], lo[1]};
  bool finite = true;
  auto include = [&](float x, float y) {
    finite = finite && std::isfinite(x) && std::isfinite(y);
    lo[0] = std::min(lo[0], std::trunc(double(x)) - 1);
    lo[1] = std::min(lo[1], std::trunc(double(y)) - 1);
    hi[0] = std::max(hi[0], std::trunc(double(x)) + 1);
    hi[1] = std::max(hi[1], std::trunc(double(y)) + 1);
  };
  for (const Cell& c : level.taken) include(static_cast<float>(c.x), static_cast<float>(c.y));
  for (const auto* zones : {&level.killZones, &level.winZones})
    for (const Box& b : *zones) {
      include(b.min[0], b.min[1]);
      include(b.max[0], b.max[1]);
    }
  if (!finite) return "the level holds a zone at a coordinate that is not a number";
  const double cells = (hi[0] - lo[0] + 1 + 2 * kRegionMargin) * (hi[1] - lo[1] + 1 + 2 * kRegionMargin);
  if (cells <= kMaxPlaneCells) return "";
  std::ostringstream out;
  out << "the level spans " << std::fixed << std::setprecision(0) << cells << " cells of its plane, more than the "
      << kMaxPlaneCells << " the check lays out";
  return out.str();
}

// The level's plane as a grid around everything it holds: what each cell is, and how many
// pastes it is from a win zone at best.
class Plane {
 public:
  explicit Plane(const LevelLayout& level) : level_(level), z_(level.newest.z) {
    int lo[2] = {level.newest.x, level.newest.y};
    int hi[2] = {level.newest.x, level.newest.y};
    auto include = [&](float x, float y) {
      lo[0] = std::min(lo[0], static_cast<int>(x) - 1);
      lo[1] = std::min(lo[1], static_cast<int>(y) - 1);
      hi[0] = std::max(hi[0], static_cast<int>(x) + 1);
      hi[1] = std::max(hi[1], static_cast<int>(y) + 1);
    };
    for (const Cell& c : level.taken) include(static_cast<float>(c.x), static_cast<float>(c.y));
    for (const auto* zones : {&level.killZones, &level.winZones})
      for (const Box& b : *zones) {
        include(b.min[0], b.min[1]);
        include(b.max[0], b.max[1]);
      }
    x0_ = lo[0] - kRegionMargin;
    y0_ = lo[1] - kRegionMargin;
    width_ = hi[0] + kRegionMargin - x0_ + 1;
    height_ = hi[1] + kRegionMargin - y0_ + 1;
    kind_.assign(static_cast<size_t>(width_ * height_), Kind::Free);
    win_.assign(kind_.size(), false);
    for (int i = 0; i < width_ * height_; ++i) Classify(i);
    for (const Cell& c : level.taken)
      if (c.z == z_ && Inside(c.x, c.y)) kind_[Index(c.x, c.y)] = Kind::Taken;
    MeasureDistances();
  }

  bool Inside(int x, int y) const { return x >= x0_ && y >= y0_ && x < x0_ + width_ && y < y0_ + height_; }
  int Index(int x, int y) const { return (y - y0_) * width_ + (x - x0_); }
  Cell CellAt(int index) const { return Cell{x0_ + index % width_, y0_ + index / width_, z_}; }
  bool Pastable(int index) const { return kind_[static_cast<size_t>(index)] == Kind::Free; }
  bool Wins(int index) const { return win_[static_cast<size_t>(index)]; }
  int Distance(int index) const { return distance_[static_cast<size_t>(index)]; }
  int FreeCells() const { return static_cast<int>(std::count(kind_.begin(), kind_.end(), Kind::Free)); }
  bool HasWinZone() const { return !level_.winZones.empty(); }
  int Size() const { return width_ * height_; }

  // A cell the preview cube could hop to next (its rules only: not row 0, not taken), also
  // outside the grid, given the cells taken on the way so far.
  bool PreviewCanUse(int x, int y, const std::vector<bool>& takenOnTheWay) const {
    if (y == 0) return false;
    if (!Inside(x, y)) return true;
    const int i = Index(x, y);
    return kind_[static_cast<size_t>(i)] != Kind::Taken && !takenOnTheWay[static_cast<size_t>(i)];
  }

 private:
  void Classify(int i) {
    const Cell c = CellAt(i);
    const Box cube = BoxAround(c, level_.mainCubeHalfEdge);
    auto touches = [&](const std::vector<Box>& zones) {
      return std::any_of(zones.begin(), zones.end(), [&](const Box& z) { return Overlap(cube, z); });
    };
    if (c.y == 0)
      kind_[static_cast<size_t>(i)] = Kind::Taken;
    else if (touches(level_.killZones))
      kind_[static_cast<size_t>(i)] = Kind::Deadly;
    win_[static_cast<size_t>(i)] = touches(level_.winZones);
  }

  // Breadth-first from the win cells over the pastable ones: a bound no self-avoiding path beats.
  void MeasureDistances() {
    distance_.assign(kind_.size(), kUnreachable);
    std::deque<int> queue;
    for (int i = 0; i < width_ * height_; ++i)
      if (Pastable(i) && Wins(i)) {
        distance_[static_cast<size_t>(i)] = 0;
        queue.push_back(i);
      }
    while (!queue.empty()) {
      const int i = queue.front();
      queue.pop_front();
      const Cell c = CellAt(i);
      for (const auto& s : kSteps) {
        const int x = c.x + s[0], y = c.y + s[1];
        if (!Inside(x, y)) continue;
        const int j = Index(x, y);
        if (!Pastable(j) || distance_[static_cast<size_t>(j)] != kUnreachable) continue;
        distance_[static_cast<size_t>(j)] = distance_[static_cast<size_t>(i)] + 1;
        queue.push_back(j);
      }
    }
  }

  const LevelLayout& level_;
  int z_;
  int x0_ = 0, y0_ = 0, width_ = 0, height_ = 0;
  std::vector<Kind> kind_;
  std::vector<bool> win_;
  std::vector<int> distance_;
};

// Iterative deepening over self-avoiding paths, bounded by the distances of the plane.
class ShortestPath {
 public:
  ShortestPath(const Plane& plane, const LevelLayout& level)
      : plane_(plane), level_(level), onTheWay_(static_cast<size_t>(plane.Size()), false) {}

  // The shortest way, or empty when none exists or the search gave up (`GaveUp`).
  std::vector<Cell> Find() {
    const int longest = plane_.FreeCells();
    for (int limit = 1; limit <= longest && !gaveUp_; ++limit) {
      path_.clear();
      if (Extend(level_.newest, limit)) return path_;
    }
    return {};
  }
  bool GaveUp() const { return gaveUp_; }

 private:
  bool Extend(Cell from, int limit) {
    if (++steps_ > kStepLimit) {
      gaveUp_ = true;
      return false;
    }
    const int depth = static_cast<int>(path_.size()) + 1;
    std::array<int, 4> next{};
    int n = 0;
    for (const auto& s : kSteps) {
      const int x = from.x + s[0], y = from.y + s[1];
      if (!plane_.Inside(x, y)) continue;
      const int j = plane_.Index(x, y);
      if (!plane_.Pastable(j) || onTheWay_[static_cast<size_t>(j)]) continue;
      if (depth + plane_.Distance(j) > limit) continue;
      next[static_cast<size_t>(n++)] = j;
    }
    std::stable_sort(next.begin(), next.begin() + n,
                     [&](int a, int b) { return plane_.Distance(a) < plane_.Distance(b); });
    for (int k = 0; k < n && !gaveUp_; ++k) {
      const int j = next[static_cast<size_t>(k)];
      const Cell c = plane_.CellAt(j);
      onTheWay_[static_cast<size_t>(j)] = true;
      path_.push_back(c);
      if (plane_.Wins(j) ? Survives(c, depth) : Extend(c, limit)) return true;
      path_.pop_back();
      onTheWay_[static_cast<size_t>(j)] = false;
    }
    return false;
  }

  // A winning paste still loses first when the preview cube finds no cell after it, once a
  // paste has happened before.
  bool Survives(Cell c, int depth) const {
    if (!level_.hasPasted && depth == 1) return true;
    return std::any_of(kSteps.begin(), kSteps.end(),
                       [&](const auto& s) { return plane_.PreviewCanUse(c.x + s[0], c.y + s[1], onTheWay_); });
  }

  const Plane& plane_;
  const LevelLayout& level_;
  std::vector<bool> onTheWay_;
  std::vector<Cell> path_;
  int64_t steps_ = 0;
  bool gaveUp_ = false;
};

std::string Describe(float seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

}  // namespace

float SecondsNeeded(const LevelLayout& level, int pastes) {
  const int waits = level.countdownRunning ? pastes : pastes - 1;
  return static_cast<float>(std::max(waits, 0)) * level.hopInterval;
}

PathSearch FindWinningPath(const LevelLayout& level) {
  PathSearch result;
  result.refusal = PlaneTooLarge(level);
  if (!result.refusal.empty()) return result;
  const Plane plane(level);
  if (!plane.HasWinZone()) {
    result.refusal = "the level has no win zone";
    return result;
  }
  ShortestPath search(plane, level);
  std::vector<Cell> path = search.Find();
  if (path.empty()) {
    result.refusal = search.GaveUp() ? "the search gave up: the level is too open to check"
                                     : "no way of pastes reaches a win zone without touching a kill zone";
    return result;
  }
  const int pastes = static_cast<int>(path.size());
  result.path = std::move(path);
  if (level.blocksLeft) {
    result.blocksToSpare = *level.blocksLeft - 1 - pastes;
    if (*result.blocksToSpare < 0) {
      result.refusal = "the shortest winning path needs " + std::to_string(pastes) +
                       " pastes, but the block budget of " + std::to_string(*level.blocksLeft) + " loses at paste " +
                       std::to_string(*level.blocksLeft);
      return result;
    }
  }
  if (level.secondsLeft) {
    const float needed = SecondsNeeded(level, pastes);
    result.secondsToSpare = *level.secondsLeft - needed;
    if (*result.secondsToSpare <= 0.0f) {
      result.refusal = "the shortest winning path needs " + std::to_string(pastes) + " pastes, " + Describe(needed) +
                       " s at one paste every " + Describe(level.hopInterval) + " s, but the countdown gives " +
                       Describe(*level.secondsLeft) + " s";
      return result;
    }
  }
  return result;
}

}  // namespace levelcheck
