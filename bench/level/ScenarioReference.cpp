/*
 * Keeps a small table of expected results by cube count and collects a run's own results in the
 * same struct, so that the two compare with a plain ==.
 */
#include "bench/level/ScenarioReference.h"

#include <array>

namespace level_bench {

namespace {

struct ReferenceRow {
  int32_t cubes;
  ScenarioResults reference;
};

// In each row the 20 taps are 600 frames / 30, and cubesEnd is the starting count plus 20, one
// pasted cube for each tap.
constexpr std::array kReference = {
    ReferenceRow{100, {.cubesEnd = 120, .hitsTotal = 21, .taps = 20, .stuck = 0, .preview = {-3, 2}}},
    ReferenceRow{1'000, {.cubesEnd = 1'020, .hitsTotal = 30, .taps = 20, .stuck = 0, .preview = {29, 34}}},
    ReferenceRow{10'000, {.cubesEnd = 10'020, .hitsTotal = 21, .taps = 20, .stuck = 0, .preview = {-6, 89}}},
};

}  // namespace

std::optional<ScenarioResults> ReferenceResults(int32_t cubes, uint64_t seed, int64_t frames) {
  // The rows hold for this seed and length only; with any other there is nothing to compare
  // against, which is not a failure.
  if (seed != kScenarioSeed || frames != 600) return std::nullopt;
  for (const ReferenceRow& row : kReference)
    if (row.cubes == cubes) return row.reference;
  return std::nullopt;
}

ScenarioResults ResultsOf(const LevelRun& run) {
  return {.cubesEnd = run.PlacedCubes(),
          .hitsTotal = run.HitsTotal(),
          .taps = run.TapsFed(),
          .stuck = run.Stuck(),
          .preview = run.PreviewCell()};
}

std::string Describe(const ScenarioResults& results) {
  return "cubes_end=" + std::to_string(results.cubesEnd) + " hits_total=" + std::to_string(results.hitsTotal) +
         " taps=" + std::to_string(results.taps) + " stuck=" + std::to_string(results.stuck) + " preview=(" +
         std::to_string(results.preview.x) + "," + std::to_string(results.preview.y) + ")";
}

}  // namespace level_bench
