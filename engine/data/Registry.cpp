/*
 * Stores type descriptions by name in one process-wide registry, each in its own allocation so
 * that its address holds while others are added.
 */
#include "engine/data/Registry.h"

namespace engine {

TypeInfo& Registry::Add(const std::string& name) {
  auto& slot = types_[name];
  slot = std::make_unique<TypeInfo>();
  slot->name = name;
  return *slot;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

Registry& TypeRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace engine
