#pragma once
// The results the benchmark scenario must reach at seed 2 after 600 frames: any engine running
// the scenario gets these, so a timing beside them times the same work.
#include <cstdint>
#include <optional>
#include <string>

#include "bench/level/LevelRun.h"

namespace level_bench {

struct ScenarioResults {
  int32_t cubesEnd = 0;
  int64_t hitsTotal = 0;
  int64_t taps = 0;
  int64_t stuck = 0;
  Cell preview;
  bool operator==(const ScenarioResults&) const = default;
};

// What a run of N initial cubes must reach exactly, when the run is the reference's (seed 2,
// 600 frames) and the scenario's table holds N.
std::optional<ScenarioResults> ReferenceResults(int32_t cubes, uint64_t seed, int64_t frames);

ScenarioResults ResultsOf(const LevelRun& run);

// "cubes_end=M hits_total=H taps=T stuck=S preview=(x,y)"
std::string Describe(const ScenarioResults& results);

}  // namespace level_bench
