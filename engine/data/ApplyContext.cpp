/*
 * Turns the checked JSON values of a blueprint into live objects, components, templates and hook
 * bindings while a scene or template is being built. Targets were worked out at load time and are
 * looked up by the address of the JSON value, so callers must pass the very value kept in the
 * blueprint; a copy, however equal, is not found. Names and kinds are not checked again here,
 * since loading has already refused the wrong ones.
 */
#include "engine/data/ApplyContext.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Operations.h"
#include "engine/core/SceneHook.h"
#include "engine/data/Blueprint.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneLoader.h"

namespace engine {

SceneObject* ApplyContext::ResolveObject(const nlohmann::json& refValue) const {
  if (refValue.is_null()) return nullptr;
  const RefTarget& target = blueprint_.refs.at(&refValue);
  // A node index also indexes built_, which therefore has to follow the order of the blueprint's
  // nodes; an absolute path is searched for in the engine only now.
  if (target.node >= 0) return built_[static_cast<size_t>(target.node)];
  return engine_.Find(target.absolutePath);
}

Component* ApplyContext::ResolveComponent(const nlohmann::json& refValue,
                                          const std::function<bool(const Component&)>& accepts) const {
  SceneObject* object = ResolveObject(refValue);
  if (!object) return nullptr;
  if (auto name = refValue.find("component"); name != refValue.end())
    return object->GetComponent(name->get<std::string>());
  for (const auto& c : object->Components())
    if (accepts(*c)) return c.get();
  return nullptr;
}

const Blueprint* ApplyContext::ResolveTemplate(const nlohmann::json& templateValue) const {
  if (templateValue.is_null()) return nullptr;
  return blueprint_.templates.at(&templateValue);
}

OnDemandTemplate ApplyContext::ResolveOnDemandTemplate(const nlohmann::json& templateValue) const {
  if (templateValue.is_null()) return {};
  return OnDemandTemplate(engine::Assets(engine_), templateValue["template"].get<std::string>(),
                          blueprint_.file.generic_string(), blueprint_.onDemandTemplates.at(&templateValue));
}

namespace {

// Points the binding at its target and returns the argument kind its operation takes.
ArgumentKind BindTarget(HookBinding& binding, const nlohmann::json& target, ApplyContext& context) {
  auto operationArgument = [&](const std::string& typeName) {
    return TypeRegistry().Find(typeName)->FindOperation(binding.operation)->argument;
  };
  // Tested before ResolveObject, because loading records no reference for a "first" target and the
  // lookup by address would throw. The binding keeps just the type.
  if (auto first = target.find("first"); first != target.end()) {
    binding.firstOfType = TypeRegistry().Find(first->get<std::string>());
    return operationArgument(binding.firstOfType->name);
  }
  binding.object = context.ResolveObject(target);
  if (auto name = target.find("component"); name != target.end()) {
    binding.onComponent = true;
    // The object may be null here. The binding then holds a null component, but its argument kind
    // is still found, since that comes from the type name and not from the instance.
    binding.component = binding.object ? binding.object->GetComponent(name->get<std::string>()) : nullptr;
    return operationArgument(name->get<std::string>());
  }
  ArgumentKind kind = ArgumentKind::None;
  ObjectOperationArgument(binding.operation, kind);
  return kind;
}

}  // namespace

void ApplySceneHook(SceneHook& hook, const nlohmann::json& bindings, ApplyContext& context) {
  // Starts from an empty hook, so bindings it held before are replaced and not added to.
  hook = SceneHook();
  for (const nlohmann::json& b : bindings) {
    HookBinding binding;
    binding.operation = b["operation"].get<std::string>();
    const ArgumentKind kind = BindTarget(binding, b["target"], context);
    if (auto arg = b.find("argument"); arg != b.end()) {
      // The kind the operation takes picks the conversion, not the form of the JSON number: a 2 in
      // the file becomes 2.0f for a Float operation and an int32_t for an Int one.
      switch (kind) {
        case ArgumentKind::Bool:
          binding.argument = arg->get<bool>();
          break;
        case ArgumentKind::Int:
          binding.argument = arg->get<int32_t>();
          break;
        case ArgumentKind::Float:
          binding.argument = arg->get<float>();
          break;
        case ArgumentKind::Text:
          binding.argument = arg->get<std::string>();
          break;
        case ArgumentKind::None:
          break;
      }
    }
    hook.AddBinding(std::move(binding));
  }
}

void ApplyRecord(const TypeInfo& record, void* instance, const nlohmann::json& value, ApplyContext& context) {
  // Visits just the members the file gives, so the record's other fields keep the values the
  // instance already has.
  for (auto it = value.begin(); it != value.end(); ++it) record.FindField(it.key())->apply(instance, *it, context);
}

}  // namespace engine
