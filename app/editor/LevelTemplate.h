#pragma once
// The level template the game plays, built from an editor level and the parts every level
// shares (scripts/levels/parts.json: the controller, the camera, the main cube, the zones and
// the pickups as they look). The same file, byte for byte, as scripts/make-levels.py makes from
// the same map.
#include <nlohmann/json.hpp>
#include <string>

#include "app/editor/EditorLevel.h"

namespace zelvorn_editor {

// Throws EditorError when the level has no start cell or no win zone: the game cannot play it.
nlohmann::ordered_json BuildLevelTemplate(const EditorLevel& level, const nlohmann::ordered_json& parts);

// The file's text: two-space indents and a closing newline, as the committed templates are written.
std::string TemplateText(const nlohmann::ordered_json& levelTemplate);

}  // namespace zelvorn_editor
