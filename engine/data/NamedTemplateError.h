#pragma once
// A template that a field names was refused: the error as the field's file reports it, whether
// the template loads with the file or on first use.
#include <string>

#include "engine/data/DataError.h"

namespace engine {

// What a load gives for a file that is no regular file or cannot be opened.
inline constexpr const char* kUnreadableFile = "cannot read the file";

// `inner`: the refusal of the template `file` (as the field names it) that the field at `pointer`
// of `namingFile` names. An unreadable template is the naming file's fault, at the field; a fault
// inside it keeps its own file and pointer and says where it was named; a fault deeper down (in a
// template that one names) stays as it is.
DataError NamedTemplateError(const DataError& inner, const std::string& file, const std::string& namingFile,
                             const std::string& pointer);

}  // namespace engine
