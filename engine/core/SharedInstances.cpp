/*
 * Holds one Ref per slot in a table that grows on Set, so a slot beyond its end reads as null,
 * just like one whose component was destroyed.
 */
#include "engine/core/SharedInstances.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

Component* SharedInstances::Get(size_t slot) const {
  return slot < entries_.size() ? entries_[slot].component.Get() : nullptr;
}

void SharedInstances::Set(size_t slot, Component& component, SharedScope scope) {
  if (slot >= entries_.size()) entries_.resize(slot + 1);
  entries_[slot] = Entry{Ref<Component>(component), scope};
}

void SharedInstances::ClearScene() {
  // Entries are blanked in place, because erasing them would shift the slots of the others.
  for (Entry& entry : entries_)
    if (entry.scope == SharedScope::Scene) entry = Entry{};
}

namespace detail {

SharedInstances* CurrentSharedInstances() { return Engine::HasCurrent() ? &Engine::Current().Shared() : nullptr; }

}  // namespace detail

}  // namespace engine
