#pragma once
// The benchmark level as a level template: the game controller on the root, the camera with its
// follow and shake, the margins, the cube spawner with the layout's cubes, the main cube with its
// camera target, the preview cube, ten kill zones and one win zone.
#include <nlohmann/json.hpp>

#include "bench/level/LevelLayout.h"

namespace level_bench {

// The template's root object name; references inside the template start with it.
inline constexpr const char* kLevelName = "Bench Level";

// `cubeObject` is the object of the template that a tap pastes (templates/cube.json): the
// initial cubes are copies of it, so they are the same as the pasted ones. The result is a
// whole template file.
nlohmann::ordered_json LevelTemplate(const LevelLayout& layout, const nlohmann::ordered_json& cubeObject);

}  // namespace level_bench
