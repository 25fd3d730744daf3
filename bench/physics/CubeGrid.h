#pragma once
// The level's cubes as the benchmark scenario lays them out: N fixed unit cubes with box
// colliders on a snake of grid cells, W = ceil(sqrt(N)) wide, rows from y = 1 up.
#include <vector>

#include "engine/core/Engine.h"

namespace bench {

inline constexpr int kCubeLayer = 8;

struct CubeGrid {
  int width = 0;                    // cells per row
  int rows = 0;                     // rows, the top one at y = rows
  std::vector<engine::Vec3> cells;  // world positions of the cubes, in placing order
};

// Places `count` cubes as children of a new "Cube Spawner" object, on layer kCubeLayer.
CubeGrid PlaceCubeGrid(engine::Engine& engine, int count);

}  // namespace bench
