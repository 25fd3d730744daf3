/*
 * Writes generated JSON into a temporary folder and hands out engine settings that point there,
 * while the schema comes from the source tree.
 */
#include "bench/engine/BenchAssets.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {

void BenchAssets::Write(const std::filesystem::path& assetRelativePath, const nlohmann::json& document) const {
  const std::filesystem::path file = folder_.Path() / assetRelativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file);
  out << document.dump(2) << '\n';
  // Tested after the write, so a file that could not be opened is caught here too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

engine::EngineSettings BenchAssets::Settings() const {
  return {.assetsFolder = folder_.Path(),
          .dataFolder = folder_.Path() / "data",
          .schemaFile = std::filesystem::path(ZELVORN_SOURCE_DIR) / "assets" / "schema" / "scene.schema.json"};
}

}  // namespace bench
