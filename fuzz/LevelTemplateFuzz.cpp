// A level template as `zelvorn check` and the game read it: loaded and checked against the schema
// and the registry, then laid out as a level and searched for its winning way. Hostile numbers
// (coordinates, radii, sizes), deep nesting and every field kind come in through the seeds.
// Refusals are DataErrors or LevelRefused; anything else escaping, a hang or a sanitizer report
// is a finding.
#include "app/CheckTemplate.h"
#include "app/levelcheck/WinningPath.h"
#include "engine/data/JsonText.h"
#include "fuzz/FuzzAssets.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zelvorn_fuzz::QuietLog();

  engine::JsonTextFault fault;
  std::optional<nlohmann::json> document = engine::ParseJsonText(zelvorn_fuzz::AsText(data, size), fault);
  if (!document) return 0;
  std::unique_ptr<engine::Blueprint> level;
  try {
    level = zelvorn_fuzz::LoadAsShippedAsset(std::move(*document), "templates/levels/fuzz.json");
  } catch (const engine::DataError& error) {
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refusal says why");
    return 0;
  }
  if (level->isScene) return 0;
  try {
    const levelcheck::PathSearch search = levelcheck::FindWinningPath(zelvorn_app::LayoutFromTemplate(*level));
    zelvorn_fuzz::Expect(search.Winnable() != search.path.empty() || !search.refusal.empty(),
                         "a level is winnable with a way, or refused with a reason");
  } catch (const zelvorn_app::LevelRefused& refused) {
    zelvorn_fuzz::Expect(*refused.what() != '\0', "a refused level says why");
  }
  return 0;
}
