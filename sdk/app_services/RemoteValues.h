#pragma once
// The remote values' wire form: one JSON object of key → string, number or bool.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/DeploymentSettings.h"

namespace sdk {

// Key → text form: strings as they are, numbers as JSON writes them ("15", "0.5"), bools as
// "true"/"false". On refusal `values` is empty and `error` says why.
struct RemoteValuesRead {
  std::map<std::string, std::string> values;
  std::string error;
};
RemoteValuesRead ParseRemoteValues(std::string_view jsonText);

// The values' JSON text, or why there is none (naming the file or URL).
struct SourceText {
  std::optional<std::string> text;
  std::string error;
  std::string source;  // the file or URL read, for messages about the text
};
// Reads the values file: the settings' file, else remote_config.json in `dataFolder`, else in
// `assetsFolder`.
SourceText ReadValuesFile(const RemoteConfigSettings& settings, const std::filesystem::path& dataFolder,
                          const std::filesystem::path& assetsFolder);

}  // namespace sdk
