// One frame over 10,000 components whose every-frame hook does nothing: the cost of the frame
// loop itself. Goal: under 100 us.
#include <benchmark/benchmark.h>

#include "bench/engine/BenchAssets.h"
#include "bench/engine/BenchComponents.h"
#include "bench/engine/BenchGoal.h"
#include "engine/core/Engine.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

void FrameOverIdleComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  bench::RegisterBenchTypes();
  const bench::BenchAssets assets;
  engine::Engine engine(assets.Settings());
  for (int i = 0; i < count; ++i) engine.CreateObject("Idle " + std::to_string(i)).AddComponent<bench::Idle>();
  engine.Frame(kFrameSeconds);  // the before-first-frame hooks, which happen once

  for (auto _ : state) engine.Frame(kFrameSeconds);

  state.SetItemsProcessed(state.iterations() * count);
  bench::SetGoal(state, 100.0);
}

}  // namespace

BENCHMARK(FrameOverIdleComponents)->Arg(10'000)->Unit(benchmark::kMicrosecond);
