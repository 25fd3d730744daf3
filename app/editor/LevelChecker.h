#pragma once
// The checker behind the editor: builds the level's template, loads it as `zelvorn check` loads a
// file (the schema, the grid, the start cell) and searches its shortest winning path. The editor
// runs it after every change, so it keeps the schema and the shared templates between runs.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/editor/EditorLevel.h"

namespace engine {
class AssetLibrary;
class JsonSchema;
}  // namespace engine

namespace zelvorn_editor {

struct LevelVerdict {
  bool winnable = false;
  std::string text;  // the line an author reads: "winnable in 5 pastes, ..." or why not
  // The cells to paste in order; for a level the limits make unwinnable, the way they cut off.
  std::vector<GridCell> path;
};

class LevelChecker {
 public:
  // `assets`: the folder the level's shared templates load from; `schema`: the scene schema file;
  // `parts`: the parts file. Throws EditorError when the parts file or the schema cannot be read.
  LevelChecker(const std::filesystem::path& assets, const std::filesystem::path& schema,
               const std::filesystem::path& parts);
  ~LevelChecker();

  const nlohmann::ordered_json& Parts() const { return parts_; }
  LevelVerdict Check(const EditorLevel& level);

 private:
  nlohmann::ordered_json parts_;
  std::unique_ptr<engine::AssetLibrary> library_;
  std::unique_ptr<engine::JsonSchema> schema_;
};

}  // namespace zelvorn_editor
