// Loading a 500-object scene file cold, as at start-up: a fresh engine and asset library each
// time, so the file and the schema are read, parsed and checked before the scene is built.
// Goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench/engine/BenchAssets.h"
#include "bench/engine/BenchComponents.h"
#include "bench/engine/BenchGoal.h"
#include "bench/engine/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/data/SceneLoader.h"

namespace {

void LoadSceneCold(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  bench::RegisterBenchTypes();
  const bench::BenchAssets assets;
  assets.Write(
      "scenes/level.json",
      {{"type", "scene"}, {"name", "Level"}, {"objects", nlohmann::json::array({bench::LevelObject(objects)})}});
  const engine::EngineSettings settings = assets.Settings();

  std::optional<engine::Engine> engine;
  for (auto _ : state) {
    engine.emplace(settings);
    if (!engine::Scenes(*engine).LoadNow("scenes/level.json")) {
      state.SkipWithError("the generated scene was refused");
      break;
    }
    state.PauseTiming();
    engine.reset();  // tearing the scene down is not part of loading it
    state.ResumeTiming();
  }

  state.SetItemsProcessed(state.iterations() * objects);
  bench::SetGoal(state, 5000.0);
}

}  // namespace

BENCHMARK(LoadSceneCold)->Arg(500)->Unit(benchmark::kMicrosecond);
