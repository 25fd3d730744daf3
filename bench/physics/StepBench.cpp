// One physics step over 1,000 fixed cubes, 100 dynamic cubes falling onto them and tumbling,
// and 10 trigger cubes sitting on cells of the grid (each overlapping one cube and touching its
// neighbours). The dynamic cubes are dropped again every 100 steps (2 s), before they settle and
// sleep, so every measured step simulates them. Goal: under 1 ms.
#include <benchmark/benchmark.h>

#include "bench/engine/BenchGoal.h"
#include "bench/physics/CubeGrid.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kFixedCubes = 1'000;
constexpr int kDynamicCubes = 100;
constexpr int kTriggers = 10;
constexpr int kStepsPerDrop = 100;

std::vector<engine::SceneObject*> DropCubes(engine::Engine& engine, const bench::CubeGrid& grid) {
  std::vector<engine::SceneObject*> cubes;
  for (int i = 0; i < kDynamicCubes; ++i) {
    engine::SceneObject& cube = engine.CreateObject("Falling " + std::to_string(i));
    cube.GetTransform().SetPosition(
        {float(i % 10) * float(grid.width) / 10.0f, float(grid.rows + 2 + (i / 10) * 2), float(i % 3) * 0.3f});
    cube.AddComponent<engine::BoxCollider>();
    cube.AddComponent<engine::Body>();
    cubes.push_back(&cube);
  }
  return cubes;
}

void StepWithFixedDynamicAndTriggerCubes(benchmark::State& state) {
  engine::RegisterPhysicsTypes();
  engine::Engine engine;
  const bench::CubeGrid grid = bench::PlaceCubeGrid(engine, kFixedCubes);
  for (int i = 0; i < kTriggers; ++i) {
    engine::SceneObject& trigger = engine.CreateObject("Trigger " + std::to_string(i));
    trigger.GetTransform().SetPosition(grid.cells[size_t(i) * grid.cells.size() / kTriggers]);
    trigger.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
  }
  std::vector<engine::SceneObject*> falling = DropCubes(engine, grid);

  int step = 0;
  for (auto _ : state) {
    if (++step % kStepsPerDrop == 0) {
      state.PauseTiming();
      for (engine::SceneObject* cube : falling) engine.RemoveNow(*cube);
      falling = DropCubes(engine, grid);
      state.ResumeTiming();
    }
    engine.Frame(engine::PhysicsWorld::kFixedStep);
  }
  state.SetItemsProcessed(state.iterations());
  bench::SetGoal(state, 1'000.0);
}

}  // namespace

BENCHMARK(StepWithFixedDynamicAndTriggerCubes)->Unit(benchmark::kMicrosecond);
