#pragma once
// Shared instances: for each class that keeps one live component as "the" instance (the level's
// controller, the main cube, the scheduler, ...), which component that is. The table belongs to
// the engine, so it starts empty with every engine and needs no reset between runs.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeNumbers.h"

namespace engine {

class Component;

// How long an entry stays in the table.
enum class SharedScope {
  Scene,   // dropped once the scene it came with is unloaded; the next scene's component replaces it
  Launch,  // kept until its component is destroyed (components on objects that survive scene loads)
};

// Each class with a shared instance has a slot, its number in TypeNumbers<SharedInstances>: game
// code asks for its instance every frame, so a lookup is an index, not a hash.
class SharedInstances {
 public:
  // The live component set in `slot`; nullptr when none is set or it was destroyed.
  Component* Get(size_t slot) const;
  void Set(size_t slot, Component& component, SharedScope scope);
  // Drops every Scene entry: called after a scene's objects are destroyed.
  void ClearScene();

 private:
  struct Entry {
    Ref<Component> component;
    SharedScope scope = SharedScope::Scene;
  };
  std::vector<Entry> entries_;  // by slot
};

namespace detail {
// The current engine's table; nullptr when no engine runs.
SharedInstances* CurrentSharedInstances();
}  // namespace detail

// The shared instance of component class T in the current engine's table. A class gets one with
//   static GameController* Instance() { return engine::SharedInstance<GameController>::Get(); }
// and sets it where its rules say (on creation, in Initialize, first one only, ...).
template <class T>
struct SharedInstance {
  // nullptr when none is set, it was destroyed, or no engine runs.
  static T* Get() {
    SharedInstances* table = detail::CurrentSharedInstances();
    return table ? static_cast<T*>(table->Get(Slot())) : nullptr;
  }
  // `component` becomes the instance, replacing any other.
  static void Set(T& component, SharedScope scope = SharedScope::Scene) {
    if (SharedInstances* table = detail::CurrentSharedInstances()) table->Set(Slot(), component, scope);
  }
  // `component` becomes the instance unless a live one is set; true when it is the instance now.
  static bool SetIfNone(T& component, SharedScope scope) {
    if (T* current = Get()) return current == &component;
    Set(component, scope);
    return Get() == &component;
  }

 private:
  static size_t Slot() { return TypeNumbers<SharedInstances>::Of<T>(); }
};

}  // namespace engine
