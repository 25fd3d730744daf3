#pragma once
// The benchmark level as a level template: the game controller on the root, the camera with its
// follow and shake, the margins, the cube spawner with the layout's cubes, the main cube with its
// camera target, the preview cube, ten kill zones and one win zone.
#include <nlohmann/json.hpp>
#include <ostream>

#include "bench/level/LevelLayout.h"

namespace level_bench {

// The template's root object name; references inside the template start with it.
inline constexpr const char* kLevelName = "Bench Level";

// The whole template file but for the cube spawner's children, which only WriteLevelTemplate
// fills in: a level of many cubes built as one document would weigh more in the benchmark than
// in the game it measures.
nlohmann::ordered_json LevelTemplate(const LevelLayout& layout);

// Writes `level` (from LevelTemplate) compact, with the layout's cubes under the cube spawner,
// one at a time. `cubeObject` is the object of the template that a tap pastes
// (templates/cube.json): the initial cubes are copies of it, so they are the same as the pasted
// ones.
void WriteLevelTemplate(std::ostream& out, const nlohmann::ordered_json& level, const LevelLayout& layout,
                        const nlohmann::ordered_json& cubeObject);

}  // namespace level_bench
