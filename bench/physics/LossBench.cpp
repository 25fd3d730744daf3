// A loss at N cubes, as the game makes it: every fixed cube of the grid leaves the spawner, gets a
// body that passes through the other pieces and is pushed by the explosion. Measured: the
// loss itself (goal: under 16 ms at 10,000 cubes) and each step of the fall after it (goal:
// under 8 ms at 10,000 cubes), through one frame of one fixed step each.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/engine/BenchGoal.h"
#include "bench/physics/CubeGrid.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float kExplosionForce = 900.0f;
constexpr float kExplosionRadius = 12.0f;
constexpr engine::Vec3 kExplosionCentre{0.0f, 0.0f, -1.0f};
constexpr int kStepsPerLoss = 150;  // 3 s of fall: the pieces are far below the level by then

// The fixed grid, one step taken, so that the loss meets cubes already in the world.
std::unique_ptr<engine::Engine> LevelOf(int cubes) {
  engine::RegisterPhysicsTypes();
  auto engine = std::make_unique<engine::Engine>();
  bench::PlaceCubeGrid(*engine, cubes);
  engine->Frame(engine::PhysicsWorld::kFixedStep);
  return engine;
}

void Lose(engine::Engine& engine) {
  engine::SceneObject& spawner = *engine.Find("/Cube Spawner");
  while (!spawner.Children().empty()) {
    engine::SceneObject& cube = *spawner.Children()[0];
    cube.GetTransform().SetParent(nullptr, true);
    auto& body = cube.AddComponent<engine::Body>(/*collidesWithBodies=*/false);
    body.AddExplosionForce(kExplosionForce, kExplosionCentre, kExplosionRadius);
  }
}

void LoseAtNCubes(benchmark::State& state) {
  const int cubes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<engine::Engine> engine = LevelOf(cubes);
    state.ResumeTiming();
    Lose(*engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  bench::SetGoal(state, 16'000.0 * cubes / 10'000);
}

void StepAfterLossAtNCubes(benchmark::State& state) {
  const int cubes = static_cast<int>(state.range(0));
  std::unique_ptr<engine::Engine> engine;
  int step = 0;
  for (auto _ : state) {
    if (step++ % kStepsPerLoss == 0) {
      state.PauseTiming();
      engine.reset();
      engine = LevelOf(cubes);
      Lose(*engine);
      state.ResumeTiming();
    }
    engine->Frame(engine::PhysicsWorld::kFixedStep);
  }
  bench::SetGoal(state, 8'000.0 * cubes / 10'000);
}

}  // namespace

BENCHMARK(LoseAtNCubes)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepAfterLossAtNCubes)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
