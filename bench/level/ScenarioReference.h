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

// What a run of N initial cubes must reach. `published` is the scenario's own table, where a
// frame that has both a timed hop and a tap (every 210th) hops first. This engine takes a frame's
// input before its timed routines resume, so there the tap pastes first and its hop draws before
// the timed one: `thisEngine` is the same scenario worked through in that order, which the run
// must reach exactly.
struct ScenarioReference {
  ScenarioResults published;
  ScenarioResults thisEngine;
};

// When the run is the reference's (seed 2, 600 frames) and the table holds N.
std::optional<ScenarioReference> ReferenceResults(int32_t cubes, uint64_t seed, int64_t frames);

// Why a run that matches `thisEngine` does not match `published`, in one line.
inline constexpr const char* kStepThatDiffers =
    "step 6 differs: in frames 210 and 420 the tap comes before the timed hop, since this engine takes a "
    "frame's input before its timed routines";

ScenarioResults ResultsOf(const LevelRun& run);

// "cubes_end=M hits_total=H taps=T stuck=S preview=(x,y)"
std::string Describe(const ScenarioResults& results);

}  // namespace level_bench
