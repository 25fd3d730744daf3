#pragma once
// The shipped level maps and templates, read from the source tree the tests were built from.
#include <filesystem>
#include <string>
#include <vector>

#include "app/editor/AsciiMap.h"
#include "engine/storage/TextFile.h"

namespace editor_test {

inline const std::filesystem::path kSource = ZELVORN_SOURCE_DIR;
inline const std::filesystem::path kMaps = kSource / "scripts/levels/levels.txt";
inline const std::filesystem::path kParts = kSource / "scripts/levels/parts.json";

inline std::string Read(const std::filesystem::path& file) { return engine::ReadTextFile(file).value_or(""); }

inline std::vector<zelvorn_editor::EditorLevel> ShippedLevels() {
  return zelvorn_editor::ReadAsciiLevels(Read(kMaps), kMaps.string());
}

inline std::string ShippedTemplate(int number) {
  return Read(kSource / ("assets/templates/levels/level-" + std::to_string(number) + ".json"));
}

}  // namespace editor_test
