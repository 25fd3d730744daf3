#pragma once
// The assets folder: checked scene and template files, cached for the engine's life, and the
// build list that gives scenes their build indices.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Blueprint.h"
#include "engine/data/DataError.h"

namespace engine {

class JsonSchema;

class AssetLibrary {
 public:
  AssetLibrary(std::filesystem::path root, std::filesystem::path schemaFile);
  ~AssetLibrary();

  const std::filesystem::path& Root() const { return root_; }

  // A checked template or scene; nullptr when refused, after one error line naming the file and
  // the JSON pointer (also kept in LastError).
  const Blueprint* Template(const std::filesystem::path& assetRelativePath);
  const Blueprint* Scene(const std::filesystem::path& assetRelativePath);
  // The same, throwing the DataError instead of logging it.
  const Blueprint* Load(const std::filesystem::path& assetRelativePath);
  // A template made in memory (a generated level), checked as a file is and kept under `name`
  // as if it were one: the document is made on the first call for that name only. Throws
  // DataError, naming `name`.
  const Blueprint* Adopt(const std::string& name, const std::function<nlohmann::json()>& makeDocument);
  const std::optional<DataError>& LastError() const { return lastError_; }

  // From assets/build.json; a missing build list counts as empty, a refused one too after one
  // error line naming the file and the JSON pointer.
  const std::filesystem::path* ScenePath(int buildIndex);
  int BuildIndexOf(const std::filesystem::path& assetRelativePath);  // -1 when not listed
  // The build list was read and refused: its error line has been given.
  bool BuildListRefused() const { return buildListRefused_; }
  std::filesystem::path BuildListPath() const { return root_ / "build.json"; }
  // The build list's schema, beside the scene schema.
  std::filesystem::path BuildSchemaPath() const { return schemaFile_.parent_path() / "build.schema.json"; }
  std::filesystem::path MeshSchemaPath() const { return schemaFile_.parent_path() / "mesh.schema.json"; }

 private:
  const Blueprint* LoadLogged(const std::filesystem::path& path, bool wantScene);
  const JsonSchema& Schema();
  void ReadBuildList();

  std::filesystem::path root_;
  std::filesystem::path schemaFile_;
  std::unique_ptr<JsonSchema> schema_;
  std::map<std::string, std::unique_ptr<Blueprint>> cache_;
  std::vector<std::string> loading_;  // files being loaded right now, to refuse template cycles
  std::optional<DataError> lastError_;
  std::optional<std::vector<std::filesystem::path>> buildList_;
  bool buildListRefused_ = false;
};

}  // namespace engine
