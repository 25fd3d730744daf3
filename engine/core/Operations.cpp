/*
 * Runs operations picked by name at run time, on components or on scene objects. A component call
 * looks the name up in its registered type, fits the argument to the declared kind and only then
 * calls through the stored function. A scene object call compares against a fixed name instead.
 * Both log a failure and return false.
 */
#include "engine/core/Operations.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Integers and numbers stand in for each other; everything else must match.
bool Convert(const Argument& given, ArgumentKind wanted, Argument& out) {
  const ArgumentKind kind = KindOf(given);
  if (kind == wanted) {
    out = given;
    return true;
  }
  if (wanted == ArgumentKind::Float && kind == ArgumentKind::Int) {
    out = static_cast<float>(std::get<int32_t>(given));
    return true;
  }
  // The cast drops the fraction toward zero: 2.9 becomes 2 and -2.9 becomes -2.
  if (wanted == ArgumentKind::Int && kind == ArgumentKind::Float) {
    out = static_cast<int32_t>(std::get<float>(given));
    return true;
  }
  return false;
}

}  // namespace

bool CallOperation(Component& component, std::string_view name, const Argument& argument) {
  const TypeInfo* type = component.Type();
  // A component without a type record takes the same failure path as an unknown name.
  const OperationInfo* op = type ? type->FindOperation(name) : nullptr;
  // Only a failure needs the object's path.
  const auto where = [&] {
    return component.Object().Path() + " (" + std::string(type ? type->name : "unregistered component") + ")";
  };
  if (!op) {
    LogError("no operation \"" + std::string(name) + "\" on " + where());
    return false;
  }
  Argument converted;
  if (!Convert(argument, op->argument, converted)) {
    LogError("operation \"" + std::string(name) + "\" on " + where() + " takes " + ArgumentKindName(op->argument) +
             ", not " + ArgumentKindName(KindOf(argument)));
    return false;
  }
  op->call(type->self(component), converted);
  return true;
}

// `kind` is written only on success, so check the result before reading it.
bool ObjectOperationArgument(std::string_view name, ArgumentKind& kind) {
  if (name == "SetActive") {
    kind = ArgumentKind::Bool;
    return true;
  }
  return false;
}

bool CallObjectOperation(SceneObject& object, std::string_view name, const Argument& argument) {
  // Nothing is converted here, unlike in CallOperation: an Int 1 for SetActive is refused and
  // logged.
  if (name == "SetActive" && KindOf(argument) == ArgumentKind::Bool) {
    object.SetActive(std::get<bool>(argument));
    return true;
  }
  LogError("no operation \"" + std::string(name) + "\" with " + ArgumentKindName(KindOf(argument)) +
           " on scene object " + object.Path());
  return false;
}

}  // namespace engine
