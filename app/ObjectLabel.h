#pragma once
// The label text an object shows, if it carries a text label.
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

namespace zelvorn_app {

std::optional<std::string> LabelText(const engine::SceneObject& object);

}  // namespace zelvorn_app
