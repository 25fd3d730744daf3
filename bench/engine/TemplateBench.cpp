// Instantiating a 500-object template whose file is already loaded and checked: making the
// objects and components, setting fields, resolving references, running the created hooks.
// Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include "bench/engine/BenchAssets.h"
#include "bench/engine/BenchComponents.h"
#include "bench/engine/BenchGoal.h"
#include "bench/engine/BenchLevel.h"
#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/SceneBuilder.h"
#include "engine/data/SceneLoader.h"

namespace {

void InstantiateTemplate(benchmark::State& state) {
  const auto objects = static_cast<int>(state.range(0));
  bench::RegisterBenchTypes();
  const bench::BenchAssets assets;
  assets.Write("templates/level.json", {{"type", "template"}, {"object", bench::LevelObject(objects)}});
  engine::Engine engine(assets.Settings());
  const engine::Template level(engine::Assets(engine).Template("templates/level.json"));
  if (!level) {
    state.SkipWithError("the generated template was refused");
    return;
  }

  for (auto _ : state) {
    engine::SceneObject* root = engine::Instantiate(level, engine::Vec3(0.0f), engine::IdentityRotation());
    if (!root) {
      state.SkipWithError("the template could not be instantiated");
      break;
    }
    state.PauseTiming();
    root->Remove();
    engine.Frame(0.0f);  // where removals take effect
    state.ResumeTiming();
  }

  state.SetItemsProcessed(state.iterations() * objects);
  bench::SetGoal(state, 1000.0);
}

}  // namespace

BENCHMARK(InstantiateTemplate)->Arg(500)->Unit(benchmark::kMicrosecond);
