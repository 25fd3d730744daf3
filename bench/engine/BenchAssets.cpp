#include "bench/engine/BenchAssets.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

BenchAssets::BenchAssets()
    : root_(std::filesystem::temp_directory_path() / ("zelvorn-bench-" + std::to_string(getpid()))) {
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
}

BenchAssets::~BenchAssets() {
  std::error_code ignored;  // nothing to do about a folder that will not go at exit
  std::filesystem::remove_all(root_, ignored);
}

void BenchAssets::Write(const std::filesystem::path& assetRelativePath, const nlohmann::json& document) const {
  const std::filesystem::path file = root_ / assetRelativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << document.dump(2) << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

engine::EngineSettings BenchAssets::Settings() const {
  return {.assetsFolder = root_,
          .dataFolder = root_ / "data",
          .schemaFile = std::filesystem::path(ZELVORN_SOURCE_DIR) / "assets" / "schema" / "scene.schema.json"};
}

}  // namespace bench
