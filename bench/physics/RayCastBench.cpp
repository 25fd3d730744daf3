// 10,000 neighbour rays of length 1 among 1,000 fixed cubes: each from a cube's centre along
// ±x or ±y, tested against the cubes' layer, as the main cube probes after a paste.
// Goal: under 5 ms for the 10,000.
#include <benchmark/benchmark.h>

#include "bench/engine/BenchGoal.h"
#include "bench/physics/CubeGrid.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kCubes = 1'000;
constexpr int kRays = 10'000;

void NeighbourRaysAmongFixedCubes(benchmark::State& state) {
  engine::RegisterPhysicsTypes();
  engine::Engine engine;
  const bench::CubeGrid grid = bench::PlaceCubeGrid(engine, kCubes);
  auto& physics = engine.System<engine::PhysicsWorld>();
  engine.Frame(engine::PhysicsWorld::kFixedStep);
  const engine::Vec3 directions[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {-1, 0, 0}};

  int64_t hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < kRays; ++i) {
      const engine::Vec3 origin = grid.cells[size_t(i / 4) % grid.cells.size()];
      if (physics.RayCast(origin, directions[i % 4], 1.0f, 1u << bench::kCubeLayer)) ++hits;
    }
  }
  benchmark::DoNotOptimize(hits);
  state.counters["hits_per_batch"] = double(hits) / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kRays);
  bench::SetGoal(state, 5'000.0);
}

}  // namespace

BENCHMARK(NeighbourRaysAmongFixedCubes)->Unit(benchmark::kMicrosecond);
