#pragma once
// Reads and checks a scene or template file. Nothing is built here: a file that is refused
// throws DataError (file, JSON pointer, what was expected) before any object exists.
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/data/Blueprint.h"

namespace engine {

class JsonSchema;

// Loads the template at an asset-relative path (cached by the caller); throws DataError.
using TemplateLoader = std::function<const Blueprint*(const std::filesystem::path& assetRelativePath)>;

std::unique_ptr<Blueprint> LoadBlueprint(const std::filesystem::path& assetsRoot,
                                         const std::filesystem::path& assetRelativePath, const JsonSchema& schema,
                                         const TemplateLoader& loadTemplate);

// The same from a document already in memory (tests, authoring tools). The blueprint keeps
// copies of the field values only; the document goes with the call.
std::unique_ptr<Blueprint> LoadBlueprintFromJson(nlohmann::json document, const std::filesystem::path& nameForMessages,
                                                 const JsonSchema& schema, const TemplateLoader& loadTemplate);

}  // namespace engine
