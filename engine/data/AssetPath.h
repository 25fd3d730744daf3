#pragma once
// Paths that asset files give to other asset files (templates, build-list scenes): relative to
// the assets folder and never out of it, so a file cannot make the game read any other file.
#include <filesystem>

namespace engine {

inline bool StaysInsideAssets(const std::filesystem::path& assetRelativePath) {
  if (assetRelativePath.empty() || assetRelativePath.has_root_path()) return false;
  const std::filesystem::path normal = assetRelativePath.lexically_normal();
  return !normal.empty() && *normal.begin() != "..";
}

}  // namespace engine
