#pragma once
// The mesh asset files of one engine, read on first use from its assets folder and kept for the
// engine's life. A MeshFilter whose "mesh" ends in ".mesh.json" takes its mesh from here.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/EngineSystem.h"
#include "engine/data/JsonSchema.h"
#include "engine/mesh/Mesh.h"

namespace engine {

class Engine;

class MeshAssets : public EngineSystem {
 public:
  explicit MeshAssets(Engine& engine);

  // A file name `mesh` field values end with to name a mesh asset instead of a built-in mesh.
  static bool NamesMeshFile(std::string_view meshField);

  // The mesh in `assetPath` (relative to the assets folder, or absolute); nullptr when the file
  // is refused, after one error line per path naming the file and the JSON pointer.
  std::shared_ptr<const Mesh> Get(const std::string& assetPath);

 private:
  Engine& engine_;
  std::unique_ptr<JsonSchema> schema_;  // assets/schema/mesh.schema.json, compiled on first use
  std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes_;  // nullptr: refused
};

}  // namespace engine
