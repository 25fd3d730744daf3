// A scene or template file as the asset library reads it: parsed, checked against the schema and
// the registry, its templates loaded from the shipped assets. Refusals are DataErrors; anything
// else escaping is a finding.
#include "engine/data/JsonText.h"
#include "fuzz/FuzzAssets.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorn_fuzz::QuietLog();

  engine::JsonTextFault fault;
  std::optional<nlohmann::json> document = engine::ParseJsonText(zelvorn_fuzz::AsText(data, size), fault);
  if (!document) {
    const engine::DataError error = engine::ToDataError("scenes/fuzz.json", fault);
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refused text says why");
    return 0;
  }
  try {
    auto blueprint = zelvorn_fuzz::LoadAsShippedAsset(std::move(*document), "scenes/fuzz.json");
    zelvorn_fuzz::Expect(!blueprint->roots.empty() || blueprint->isScene, "a template holds its object");
  } catch (const engine::DataError& error) {
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refusal says why");
  }
  return 0;
}
