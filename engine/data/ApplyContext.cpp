#include "engine/data/ApplyContext.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneHook.h"
#include "engine/data/Blueprint.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/Operations.h"
#include "engine/data/Registry.h"

namespace engine {

SceneObject* ApplyContext::ResolveObject(const nlohmann::json& refValue) const {
  if (refValue.is_null()) return nullptr;
  const RefTarget& target = blueprint_.refs.at(&refValue);
  if (target.node >= 0) return built_[static_cast<size_t>(target.node)];
  return engine_.Find(target.absolutePath);
}

Component* ApplyContext::ResolveComponent(const nlohmann::json& refValue,
                                          const std::function<bool(const Component&)>& accepts) const {
  SceneObject* object = ResolveObject(refValue);
  if (!object) return nullptr;
  if (auto name = refValue.find("component"); name != refValue.end()) return object->GetComponent(name->get<std::string>());
  for (const auto& c : object->Components())
    if (accepts(*c)) return c.get();
  return nullptr;
}

const Blueprint* ApplyContext::ResolveTemplate(const nlohmann::json& templateValue) const {
  if (templateValue.is_null()) return nullptr;
  return blueprint_.templates.at(&templateValue);
}

void ApplySceneHook(SceneHook& hook, const nlohmann::json& bindings, ApplyContext& context) {
  hook = SceneHook();
  for (const nlohmann::json& b : bindings) {
    HookBinding binding;
    const nlohmann::json& target = b["target"];
    binding.object = context.ResolveObject(target);
    binding.operation = b["operation"].get<std::string>();
    ArgumentKind kind = ArgumentKind::None;
    if (auto name = target.find("component"); name != target.end()) {
      binding.onComponent = true;
      binding.component = binding.object ? binding.object->GetComponent(name->get<std::string>()) : nullptr;
      kind = TypeRegistry().Find(name->get<std::string>())->FindOperation(binding.operation)->argument;
    } else {
      ObjectOperationArgument(binding.operation, kind);
    }
    if (auto arg = b.find("argument"); arg != b.end()) {
      switch (kind) {
        case ArgumentKind::Bool: binding.argument = arg->get<bool>(); break;
        case ArgumentKind::Int: binding.argument = arg->get<int32_t>(); break;
        case ArgumentKind::Float: binding.argument = arg->get<float>(); break;
        case ArgumentKind::Text: binding.argument = arg->get<std::string>(); break;
        case ArgumentKind::None: break;
      }
    }
    hook.AddBinding(std::move(binding));
  }
}

void ApplyRecord(const TypeInfo& record, void* instance, const nlohmann::json& value, ApplyContext& context) {
  for (auto it = value.begin(); it != value.end(); ++it) record.FindField(it.key())->apply(instance, *it, context);
}

}  // namespace engine
