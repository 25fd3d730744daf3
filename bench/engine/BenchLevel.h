#pragma once
// The object tree the building benchmarks load: shaped like a level of cubes.
#include <nlohmann/json.hpp>

namespace bench {

// A root "Level" with `objectCount - 1` children laid out on a grid, each carrying a
// MeshFilter, a MeshRenderer, a Spinner and a Marker whose anchor refers to the root.
// `objectCount` counts the root too; at least 1.
nlohmann::json LevelObject(int objectCount);

}  // namespace bench
