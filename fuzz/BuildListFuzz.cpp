// The build list: refused with a DataError, or a list of usable scene file names.
#include "engine/data/BuildList.h"
#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Static, so the schema file is read once and reused for later inputs. It loads outside the try,
  // so a failure here does not pass for a refusal.
  static const engine::JsonSchema schema = engine::JsonSchema::FromFile(ZELVORN_ASSETS "/schema/build.schema.json");
  try {
    for (const std::filesystem::path& scene :
         engine::ParseBuildList(zelvorn_fuzz::AsText(data, size), "build.json", schema)) {
      const std::string name = scene.string();
      zelvorn_fuzz::Expect(!name.empty() && name.find('\0') == std::string::npos, "scene file names are usable");
    }
  } catch (const engine::DataError& error) {
    // Exceptions of other types are not caught and end the run as a finding.
    zelvorn_fuzz::Expect(!error.Message().empty(), "a refusal says why");
  }
  return 0;
}
