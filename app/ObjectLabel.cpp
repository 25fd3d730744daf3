/*
 * Reads the text from an object's TextLabel; nullopt means no such component, unlike a label with
 * empty text.
 */
#include "app/ObjectLabel.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace zelvorn_app {

std::optional<std::string> LabelText(const engine::SceneObject& object) {
  if (const auto* label = object.GetComponent<engine::TextLabel>()) return label->Text();
  return std::nullopt;
}

}  // namespace zelvorn_app
