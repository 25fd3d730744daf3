// The deployment settings file: settings or one message, and the API key never in either's text.
#include "fuzz/FuzzInput.h"
#include "sdk/DeploymentSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const sdk::SettingsLoad load =
      sdk::ParseDeploymentSettings(zelvorn_fuzz::AsText(data, size), "settings.json", "/deploy");
  zelvorn_fuzz::Expect(load.settings.has_value() == load.error.empty(), "settings or a message, never both");
  if (load.settings) {
    const std::string key = load.settings->analytics.apiKey.Reveal();
    zelvorn_fuzz::Expect(sdk::ToString(*load.settings).find(key) == std::string::npos, "printed settings hide the key");
  }
  return 0;
}
