/*
 * Rewords the refusal of a named template so that the message also tells where the name was
 * written.
 */
#include "engine/data/NamedTemplateError.h"

namespace engine {

DataError NamedTemplateError(const DataError& inner, const std::string& file, const std::string& namingFile,
                             const std::string& pointer) {
  if (inner.File() != file) return inner;
  // An empty pointer can also mean a fault at the root of a readable document, so the message is
  // compared as well.
  if (inner.Pointer().empty() && inner.Message() == kUnreadableFile)
    return DataError(namingFile, pointer, "cannot read the template file \"" + file + "\"");
  return DataError(inner.File(), inner.Pointer(),
                   inner.Message() + " (template named at " + namingFile + ": " + pointer + ")");
}

}  // namespace engine
