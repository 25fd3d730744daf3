#include "app/ObjectLabel.h"

#include "engine/core/SceneObject.h"

namespace zelvorn_app {

std::optional<std::string> LabelText(const engine::SceneObject&) { return std::nullopt; }

}  // namespace zelvorn_app
