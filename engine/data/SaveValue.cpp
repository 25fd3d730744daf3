/*
 * Writes live values as JSON: references as object paths, templates by file, hooks as an array of
 * bindings and records field by field. SaveRecord leaves each value to the save function
 * registered with its field. Hook targets that are not "first of type" go through SaveReference,
 * so they look like any other reference it writes.
 */
#include "engine/core/Component.h"
#include "engine/core/SceneHook.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Blueprint.h"
#include "engine/data/FieldTraits.h"

namespace engine {

namespace {

nlohmann::json SaveArgument(const Argument& argument) {
  return std::visit(
      [](const auto& value) -> nlohmann::json {
        // std::visit needs a result for the empty alternative too, although SaveSceneHook passes
        // no argument of kind None.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>)
          return nullptr;
        else
          return value;
      },
      argument);
}

nlohmann::json SaveHookTarget(const HookBinding& binding) {
  if (binding.firstOfType) return {{"first", binding.firstOfType->name}};
  // When the component pointer yields nothing, the target falls back to the binding's object, and
  // to null if that is gone too.
  if (binding.onComponent && binding.component.Get())
    return SaveReference(&binding.component.Get()->Object(), binding.component.Get());
  return SaveReference(binding.object.Get());
}

}  // namespace

nlohmann::json SaveReference(const SceneObject* object, const Component* component) {
  if (!object) return nullptr;
  nlohmann::json out = {{"ref", object->Path()}};
  // Without a type name there is nothing to tell the component by, so the object's path stands
  // alone.
  if (component && !component->TypeName().empty()) out["component"] = component->TypeName();
  return out;
}

nlohmann::json SaveTemplate(const Template& value) {
  if (!value) return nullptr;
  return {{"template", value.Get()->file.generic_string()}};
}

nlohmann::json SaveTemplate(const OnDemandTemplate& value) {
  if (!value.IsSet()) return nullptr;
  // File() works on the stored name, so saving does not load the template.
  return {{"template", value.File()}};
}

nlohmann::json SaveSceneHook(const SceneHook& hook) {
  nlohmann::json out = nlohmann::json::array();
  for (const HookBinding& binding : hook.Bindings()) {
    nlohmann::json saved = {{"target", SaveHookTarget(binding)}, {"operation", binding.operation}};
    // For kind None the key is left out, not written as null.
    if (KindOf(binding.argument) != ArgumentKind::None) saved["argument"] = SaveArgument(binding.argument);
    out.push_back(std::move(saved));
  }
  return out;
}

nlohmann::json SaveRecord(const TypeInfo& record, const void* instance) {
  nlohmann::json out = nlohmann::json::object();
  for (const FieldInfo& field : record.fields) out[field.name] = field.save(instance);
  return out;
}

}  // namespace engine
