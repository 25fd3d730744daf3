#pragma once
// Calling operations by name: what scene hooks, deferred calls and UI clicks do.
#include <string_view>

#include "engine/core/Argument.h"

namespace engine {

class Component;
class SceneObject;

// Calls the registered operation `name` of the component's type. An unknown name or an argument
// of the wrong kind is logged as an error and nothing is called. Integers and numbers convert
// into each other; returns whether the operation ran.
bool CallOperation(Component& component, std::string_view name, const Argument& argument);

// The scene object's own operations: "SetActive" (bool).
bool CallObjectOperation(SceneObject& object, std::string_view name, const Argument& argument);
// The argument kind of a scene object's own operation; false when there is no such operation.
bool ObjectOperationArgument(std::string_view name, ArgumentKind& kind);

}  // namespace engine
