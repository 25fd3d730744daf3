/*
 * Answers each mesh path from a cache, reading and checking the file only on the first request and
 * remembering failures as well as meshes.
 */
#include "engine/mesh/MeshAssets.h"

#include "engine/core/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/DataError.h"
#include "engine/data/SceneLoader.h"
#include "engine/mesh/MeshFile.h"
#include "engine/platform/Log.h"

namespace engine {

MeshAssets::MeshAssets(Engine& engine) : engine_(engine) {}

bool MeshAssets::NamesMeshFile(std::string_view meshField) { return meshField.ends_with(".mesh.json"); }

std::shared_ptr<const Mesh> MeshAssets::Get(const std::string& assetPath) {
  if (auto it = meshes_.find(assetPath); it != meshes_.end()) return it->second;
  std::shared_ptr<const Mesh> mesh;
  const std::filesystem::path root = engine::Assets(engine_).Root();
  // If loading the schema throws, schema_ stays empty, so the next uncached path tries it again.
  try {
    // The schema travels with the game, not with each assets folder (as the scene schema does).
    if (!schema_)
      schema_ = std::make_unique<JsonSchema>(JsonSchema::FromFile(engine::Assets(engine_).MeshSchemaPath()));
    // An absolute assetPath replaces root in this join.
    mesh = std::make_shared<const Mesh>(ReadMeshFile(root / assetPath, *schema_));
  } catch (const std::exception& error) {
    LogError(std::string("mesh asset refused: ") + error.what());
  }
  // Reached after a failure too: the stored nullptr makes later calls return early, without
  // another read or log line.
  meshes_.emplace(assetPath, mesh);
  return mesh;
}

}  // namespace engine
