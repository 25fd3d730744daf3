// The level's frames as a Google Benchmark, so that bench/run.sh times them beside the other
// programs: one iteration is one frame, 600 of them after the level is built.
#include <benchmark/benchmark.h>

#include <exception>

#include "bench/engine/BenchGoal.h"
#include "bench/level/LevelRun.h"
#include "bench/level/ScenarioReference.h"

namespace {

constexpr int64_t kFrames = 600;

// The time a frame should stay under at N cubes: idle cubes should cost next to nothing.
double FrameGoalMicroseconds(int64_t cubes) { return cubes <= 100 ? 3.0 : cubes <= 1'000 ? 8.0 : 80.0; }

void LevelFrames(benchmark::State& state) {
  try {
    level_bench::LevelRun run({.cubes = static_cast<int32_t>(state.range(0)), .trace = {}});
    for (auto _ : state) run.Frame();
    state.counters["build_ms"] = run.BuildMilliseconds();
    bench::SetGoal(state, FrameGoalMicroseconds(state.range(0)));
    state.counters["cubes_end"] = run.PlacedCubes();
    state.counters["hits_total"] = static_cast<double>(run.HitsTotal());
    const level_bench::ScenarioResults results = level_bench::ResultsOf(run);
    const auto reference = level_bench::ReferenceResults(run.Layout().Cubes(), level_bench::kScenarioSeed, kFrames);
    if (reference && !(*reference == results))
      state.SkipWithError(("the reference results differ: " + level_bench::Describe(results)).c_str());
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace

BENCHMARK(LevelFrames)->Arg(100)->Arg(1'000)->Arg(10'000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
