#pragma once
// The time one iteration should stay under, published beside the measurement so that
// bench/run.sh can tell which benchmarks are over their goal.
#include <benchmark/benchmark.h>

namespace bench {

inline void SetGoal(benchmark::State& state, double microsecondsPerIteration) {
  state.counters["goal_us"] = microsecondsPerIteration;
}

}  // namespace bench
