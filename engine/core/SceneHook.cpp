/*
 * Invokes a scene hook by running its bindings in order, each resolved to a live target at that
 * moment, and then its code listeners.
 */
#include "engine/core/SceneHook.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Operations.h"
#include "engine/core/SceneObject.h"

namespace engine {

void SceneHook::Invoke() const {
  // By index: a bound operation may add listeners to this very hook.
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const HookBinding& b = bindings_[i];
    if (b.firstOfType) {
      if (Component* component = Engine::Current().FindFirstActive(*b.firstOfType))
        CallOperation(*component, b.operation, b.argument);
    } else if (b.onComponent) {
      // The flag, not the reference, picks this branch, so a destroyed component never falls
      // through to the object.
      if (Component* component = b.component.Get()) CallOperation(*component, b.operation, b.argument);
    } else if (SceneObject* object = b.object.Get()) {
      CallObjectOperation(*object, b.operation, b.argument);
    }
  }
  for (size_t i = 0; i < listeners_.size(); ++i) listeners_[i]();
}

}  // namespace engine
