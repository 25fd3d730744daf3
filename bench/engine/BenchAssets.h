#pragma once
// A temporary assets folder for generated scene and template files.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "tests/engine/platform/TempFolder.h"

namespace bench {

class BenchAssets {
 public:
  // A fresh, empty folder under the system's temporary folder, removed with everything in it.
  BenchAssets() : folder_("zelvorn-bench") {}

  // Writes `document` to <folder>/<assetRelativePath>, making folders as needed.
  void Write(const std::filesystem::path& assetRelativePath, const nlohmann::json& document) const;
  // An engine on these assets, checked against the source tree's scene schema; its data folder
  // lies inside this folder (and is only made if preferences are used).
  engine::EngineSettings Settings() const;

 private:
  engine::test::TempFolder folder_;
};

}  // namespace bench
