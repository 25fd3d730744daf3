/*
 * Creates the cubes row by row, turning round at each row's end so that every cube lies next to
 * the one placed before it.
 */
#include "bench/physics/CubeGrid.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"

namespace bench {

CubeGrid PlaceCubeGrid(engine::Engine& engine, int count) {
  CubeGrid grid;
  grid.width = static_cast<int>(std::ceil(std::sqrt(double(count))));
  // Rounds up: 10 cubes give a width of 4 and (10 + 3) / 4 = 3 rows. The count must be at least 1,
  // or the width is 0.
  grid.rows = (count + grid.width - 1) / grid.width;
  engine::SceneObject& spawner = engine.CreateObject("Cube Spawner");
  for (int i = 0; i < count; ++i) {
    const int row = i / grid.width, column = i % grid.width;
    // Odd rows run backwards: at width 4, cube 3 is at (3,1) and cube 4 right above it at (3,2).
    const int x = row % 2 == 0 ? column : grid.width - 1 - column;
    const engine::Vec3 cell(float(x), float(1 + row), 0.0f);
    engine::SceneObject& cube = engine.CreateObject("Cube " + std::to_string(i), &spawner.GetTransform());
    cube.SetLayer(kCubeLayer);
    cube.GetTransform().SetPosition(cell);
    cube.AddComponent<engine::BoxCollider>();
    grid.cells.push_back(cell);
  }
  return grid;
}

}  // namespace bench
