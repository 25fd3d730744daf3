#pragma once
// A level template read back into the editor's level: its cubes, zones, gold and pickups on their
// cells, its hop interval and modes. Reads the templates the editor and the map tool write; the
// level's map frame becomes the box around its pieces.
#include <string>

#include "app/editor/EditorLevel.h"

namespace zelvorn_editor {

// Throws EditorError naming `fileName` and the object for a file that is not such a template: not
// JSON, no level controller or cube spawner, a piece off the integer cells.
EditorLevel LevelFromTemplate(const std::string& text, const std::string& fileName);

}  // namespace zelvorn_editor
