#pragma once
// The build list (assets/build.json): the scene files in build-index order.
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class JsonSchema;

// The scene files of the list's text, checked against `schema` (assets/schema/build.schema.json);
// throws DataError naming `fileName` and the JSON pointer when the list is refused.
std::vector<std::filesystem::path> ParseBuildList(std::string_view text, std::string_view fileName,
                                                  const JsonSchema& schema);

}  // namespace engine
