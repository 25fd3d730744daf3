#pragma once
// A private assets folder for one benchmark run: the level scene whose level system builds only
// the generated level template, with what the scene and the level need from the game's assets.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "bench/level/LevelLayout.h"

namespace level_bench {

// Asset-relative path of the generated level template.
inline constexpr const char* kLevelTemplatePath = "templates/levels/level-bench.json";

// Fills `target` (made if missing) from the game's assets folder `source`: the schema folder,
// remote_config.json, a build list holding only scenes/level.json, that scene with its level
// system pointing at the generated template, the template itself, and every template either of
// them refers to, directly or through other templates. Throws std::runtime_error naming the
// file that could not be read or written.
void WriteLevelAssets(const std::filesystem::path& source, const std::filesystem::path& target,
                      const LevelLayout& layout);

}  // namespace level_bench
