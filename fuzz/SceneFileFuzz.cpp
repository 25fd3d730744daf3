// A scene or template file as the asset library reads it: parsed, checked against the schema and
// the registry, its templates loaded from the shipped assets. Refusals are DataErrors; anything
// else escaping is a finding.
#include "app/RegisterTypes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/BlueprintLoader.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/JsonText.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorn_fuzz::QuietLog();
  static const bool registered = (zelvorn_app::RegisterAllTypes(), true);
  static engine::AssetLibrary assets(ZELVORN_ASSETS, ZELVORN_ASSETS "/schema/scene.schema.json");
  static const engine::JsonSchema schema = engine::JsonSchema::FromFile(ZELVORN_ASSETS "/schema/scene.schema.json");
  (void)registered;

  engine::JsonTextFault fault;
  std::optional<nlohmann::json> document = engine::ParseJsonText(zelvorn_fuzz::AsText(data, size), fault);
  if (!document) {
    const engine::DataError error = engine::ToDataError("scenes/fuzz.json", fault);
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refused text says why");
    return 0;
  }
  try {
    auto blueprint = engine::LoadBlueprintFromJson(std::move(*document), "scenes/fuzz.json", schema,
                                                   [](const std::filesystem::path& p) { return assets.Load(p); });
    zelvorn_fuzz::Expect(!blueprint->roots.empty() || blueprint->isScene, "a template holds its object");
  } catch (const engine::DataError& error) {
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refusal says why");
  }
  return 0;
}
