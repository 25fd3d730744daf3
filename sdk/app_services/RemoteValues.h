#pragma once
// The remote values' wire form: one JSON object of key → string, number or bool.
#include <filesystem>
#include <future>
#include <map>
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

// Starts reading the values' JSON text where `settings` say: an HTTP GET on a worker thread
// for the "url" source, else the file (the settings' file, else remote_config.json in
// `dataFolder`, else in `assetsFolder`), read on the thread that waits for the result.
struct SourceText {
  std::optional<std::string> text;
  std::string error;  // why there is no text, naming the file or URL
};
std::shared_future<SourceText> StartSourceRead(const RemoteConfigSettings& settings,
                                               const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& assetsFolder);

}  // namespace sdk
