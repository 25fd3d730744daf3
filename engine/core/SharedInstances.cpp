#include "engine/core/SharedInstances.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Component* SharedInstances::Get(std::type_index type) const {
  auto it = entries_.find(type);
  return it == entries_.end() ? nullptr : it->second.component.Get();
}

void SharedInstances::Set(std::type_index type, Component& component, SharedScope scope) {
  entries_[type] = Entry{Ref<Component>(component), scope};
}

void SharedInstances::ClearScene() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.scope == SharedScope::Scene; });
}

namespace detail {

SharedInstances* CurrentSharedInstances() { return Engine::HasCurrent() ? &Engine::Current().Shared() : nullptr; }

}  // namespace detail

}  // namespace engine
