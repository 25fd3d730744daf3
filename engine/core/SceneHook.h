#pragma once
// Scene hooks: ordered lists of bound operations, set in scene data and invoked by code.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
struct TypeInfo;

// One bound operation: `operation` on `component` (when set) or on `object` itself, or, when
// `firstOfType` names a component type, on the first active component of that type at the
// moment the hook runs (for targets that come and go with the level, such as the controller of
// a level built from a template).
struct HookBinding {
  Ref<SceneObject> object;
  Ref<Component> component;
  bool onComponent = false;               // false: the operation is one of the scene object's own
  const TypeInfo* firstOfType = nullptr;  // owned by the registry
  std::string operation;
  Argument argument;
};

class SceneHook {
 public:
  // Runs every binding whose target still exists, in order, then the listeners added in code.
  // A target destroyed meanwhile is skipped silently.
  void Invoke() const;

  void AddBinding(HookBinding binding) { bindings_.push_back(std::move(binding)); }
  // Listeners live as long as the hook; they must not outlive what they capture.
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  const std::vector<HookBinding>& Bindings() const { return bindings_; }
  bool Empty() const { return bindings_.empty() && listeners_.empty(); }

 private:
  std::vector<HookBinding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
