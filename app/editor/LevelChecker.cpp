/*
 * Judges a level by building its template in memory, loading that as a blueprint and searching the
 * resulting layout for a winning path. The constructor loads what all checks share: the parts, the
 * asset library and the schema. Check reports a level it cannot build or load as verdict text, so
 * an unfinished level does not stop the edit that led to it.
 */
#include "app/editor/LevelChecker.h"

#include "app/CheckTemplate.h"
#include "app/RegisterTypes.h"
#include "app/editor/EditorError.h"
#include "app/editor/LevelTemplate.h"
#include "app/levelcheck/VerdictText.h"
#include "app/levelcheck/WinningPath.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "engine/storage/TextFile.h"

namespace zelvorn_editor {

LevelChecker::LevelChecker(const std::filesystem::path& assets, const std::filesystem::path& schema,
                           const std::filesystem::path& parts) {
  std::string error;
  const std::optional<std::string> text = engine::ReadTextFile(parts, &error);
  if (!text) throw EditorError(error);
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into an EditorError.
  parts_ = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (parts_.is_discarded() || !parts_.is_object())
    throw EditorError(parts.string() + ": not a JSON object of level parts");
  zelvorn_app::RegisterAllTypes();
  library_ = std::make_unique<engine::AssetLibrary>(assets, schema);
  // Schema failures are rethrown as EditorError, the one type RunEdit catches.
  try {
    schema_ = std::make_unique<engine::JsonSchema>(engine::JsonSchema::FromFile(schema));
  } catch (const std::exception& e) {
    throw EditorError(schema.string() + ": " + e.what());
  }
}

// Defined here because the header only forward-declares the types its unique_ptr members delete.
LevelChecker::~LevelChecker() = default;

LevelVerdict LevelChecker::Check(const EditorLevel& level) {
  LevelVerdict verdict;
  try {
    const nlohmann::ordered_json levelTemplate = BuildLevelTemplate(level, parts_);
    const auto blueprint =
        engine::LoadBlueprintFromJson(nlohmann::json::parse(levelTemplate.dump()), "the edited level", *schema_,
                                      [this](const std::filesystem::path& file) { return library_->Load(file); });
    const levelcheck::PathSearch search = levelcheck::FindWinningPath(zelvorn_app::LayoutFromTemplate(*blueprint));
    verdict.winnable = search.Winnable();
    verdict.text = levelcheck::VerdictText(search);
    for (const levelcheck::Cell& c : search.path) verdict.path.push_back({c.x, c.y});
  } catch (const EditorError& e) {
    verdict.text = std::string("not playable yet: ") + e.what();
  } catch (const std::exception& e) {  // the schema or the grid refuses the built template
    verdict.text = std::string("refused: ") + e.what();
  }
  return verdict;
}

}  // namespace zelvorn_editor
