/*
 * Parses the list's text, checks it against the schema and only then reads it, so a refusal at any
 * step leaves as a DataError with the file name and no partial list is returned. The paths keep
 * the order of the list.
 */
#include "engine/data/BuildList.h"

#include <string>

#include "engine/data/DataError.h"
#include "engine/data/JsonSchema.h"
#include "engine/data/JsonText.h"

namespace engine {

std::vector<std::filesystem::path> ParseBuildList(std::string_view text, std::string_view fileName,
                                                  const JsonSchema& schema) {
  const std::string file(fileName);
  JsonTextFault fault;
  const std::optional<nlohmann::json> list = ParseJsonText(text, fault);
  if (!list) throw ToDataError(file, fault);
  if (auto violation = schema.Validate(*list)) throw DataError(file, violation->pointer, violation->message);
  std::vector<std::filesystem::path> scenes;
  const nlohmann::json& entries = list->at("scenes");
  for (size_t i = 0; i < entries.size(); ++i) {
    const std::string& entry = entries[i].get_ref<const std::string&>();
    // A file name ends at a NUL for the system, so such an entry would name another file.
    if (entry.find('\0') != std::string::npos)
      throw DataError(file, "/scenes/" + std::to_string(i), "a scene file name cannot hold a NUL character");
    // Normalising works on the text alone and never touches the disk: "levels/../a.json" becomes
    // "a.json".
    scenes.push_back(std::filesystem::path(entry).lexically_normal());
  }
  return scenes;
}

}  // namespace engine
