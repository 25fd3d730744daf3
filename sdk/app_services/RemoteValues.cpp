#include "sdk/app_services/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/storage/TextFile.h"
#include "sdk/Http.h"

namespace sdk {

namespace {

constexpr const char* kValuesFile = "remote_config.json";

std::filesystem::path ValuesFile(const RemoteConfigSettings& settings, const std::filesystem::path& dataFolder,
                                 const std::filesystem::path& assetsFolder) {
  if (!settings.file.empty()) return settings.file;
  if (std::filesystem::path local = dataFolder / kValuesFile; std::filesystem::exists(local)) return local;
  return assetsFolder / kValuesFile;
}

}  // namespace

RemoteValuesRead ParseRemoteValues(std::string_view jsonText) {
  const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return {{}, "the remote values are not a JSON object"};
  RemoteValuesRead read;
  for (const auto& [key, value] : root.items()) {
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

std::shared_future<SourceText> StartSourceRead(const RemoteConfigSettings& settings,
                                               const std::filesystem::path& dataFolder,
                                               const std::filesystem::path& assetsFolder) {
  if (settings.source == RemoteConfigSource::Url) {
    std::optional<HttpUrl> url = ParseHttpUrl(settings.url);
    if (!url)
      return std::async(std::launch::deferred, [text = settings.url] {
        return SourceText{std::nullopt, "\"" + text + "\" is not an http:// URL"};
      });
    return std::async(std::launch::async, [url = *url] {
      HttpReply reply = HttpGet(url);
      return SourceText{std::move(reply.body), std::move(reply.error)};
    });
  }
  return std::async(std::launch::deferred, [file = ValuesFile(settings, dataFolder, assetsFolder)] {
    SourceText read;
    read.text = engine::ReadTextFile(file, &read.error);
    return read;
  });
}

}  // namespace sdk
