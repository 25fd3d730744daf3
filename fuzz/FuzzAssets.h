#pragma once
// The shipped assets and their schema with every type registered, made once per fuzz process, for
// the targets that load scene and template files as the game does.
#include "app/RegisterTypes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/JsonSchema.h"

namespace zelvorn_fuzz {

// Loads `document` as the asset `file`, its templates from the shipped assets; throws DataError.
inline std::unique_ptr<engine::Blueprint> LoadAsShippedAsset(nlohmann::json document, const char* file) {
  static const bool registered = (zelvorn_app::RegisterAllTypes(), true);
  static engine::AssetLibrary assets(ZELVORN_ASSETS, ZELVORN_ASSETS "/schema/scene.schema.json");
  static const engine::JsonSchema schema = engine::JsonSchema::FromFile(ZELVORN_ASSETS "/schema/scene.schema.json");
  (void)registered;
  return engine::LoadBlueprintFromJson(std::move(document), file, schema,
                                       [](const std::filesystem::path& p) { return assets.Load(p); });
}

}  // namespace zelvorn_fuzz
