#include "sdk/app_services/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/data/JsonText.h"
#include "engine/storage/TextFile.h"

namespace sdk {

namespace {

constexpr const char* kValuesFile = "remote_config.json";

std::filesystem::path ValuesFile(const RemoteConfigSettings& settings, const std::filesystem::path& dataFolder,
                                 const std::filesystem::path& assetsFolder) {
  // A configured file is used without checking that it exists, so a wrong path ends as a read
  // error and not as a fallback.
  if (!settings.file.empty()) return settings.file;
  if (std::filesystem::path local = dataFolder / kValuesFile; !dataFolder.empty() && std::filesystem::exists(local))
    return local;  // without a data folder, never one of the working folder's files
  return assetsFolder / kValuesFile;
}

}  // namespace

RemoteValuesRead ParseRemoteValues(std::string_view jsonText) {
  // The reader every outside text goes through: it refuses what nlohmann alone would take, a NUL
  // byte and what follows it above all.
  engine::JsonTextFault fault;
  const std::optional<nlohmann::json> root = engine::ParseJsonText(jsonText, fault);
  if (!root) return {{}, "the remote values are not JSON text: " + fault.Description()};
  if (!root->is_object()) return {{}, "the remote values are not a JSON object"};
  RemoteValuesRead read;
  for (const auto& [key, value] : root->items()) {
    if (value.is_string()) {
      read.values[key] = value.get<std::string>();
    } else if (value.is_number() || value.is_boolean()) {
      read.values[key] = value.dump();
    } else {
      return {{}, "the remote value \"" + key + "\" is not a string, number or bool"};
    }
  }
  return read;
}

SourceText ReadValuesFile(const RemoteConfigSettings& settings, const std::filesystem::path& dataFolder,
                          const std::filesystem::path& assetsFolder) {
  SourceText read;
  const std::filesystem::path file = ValuesFile(settings, dataFolder, assetsFolder);
  read.text = engine::ReadTextFile(file, &read.error);
  read.source = file.string();
  return read;
}

}  // namespace sdk
