#pragma once
// A temporary assets folder for generated scene and template files.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace bench {

class BenchAssets {
 public:
  BenchAssets();   // a fresh, empty folder under the system's temporary folder
  ~BenchAssets();  // removes the folder and everything in it
  BenchAssets(const BenchAssets&) = delete;
  BenchAssets& operator=(const BenchAssets&) = delete;

  // Writes `document` to <folder>/<assetRelativePath>, making folders as needed.
  void Write(const std::filesystem::path& assetRelativePath, const nlohmann::json& document) const;
  // An engine on these assets, checked against the source tree's scene schema; its data folder
  // lies inside this folder (and is only made if preferences are used).
  engine::EngineSettings Settings() const;

 private:
  std::filesystem::path root_;
};

}  // namespace bench
