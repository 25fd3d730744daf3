#pragma once
// Scene objects: a name, a tag, a layer, an active flag, a transform, components and children.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/ChildList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class Engine;

class SceneObject {
 public:
  // Objects are made by Engine::CreateObject and by instantiating templates, never directly.
  SceneObject(Engine& engine, std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  Engine& GetEngine() const { return engine_; }
  const LifeToken& Life() const { return life_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }  // "" when untagged
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  // Exact comparison. An empty tag names no tag, so it matches nothing, not even untagged
  // objects: a tag field left empty in scene data must not make every untagged object match.
  bool CompareTag(std::string_view tag) const { return !tag.empty() && tag_ == tag; }
  int Layer() const { return layer_; }  // 0..31
  void SetLayer(int layer);

  // The object's own flag, and whether it and every ancestor are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs the enabled or disabled hooks of every component that changes state; deactivating
  // also stops the timed routines of those components.
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  SceneObject* Parent() const { return parent_; }
  const ChildList& Children() const { return children_; }
  // "A/B/C" below this object; the first child of each name wins. nullptr when absent.
  SceneObject* FindChild(std::string_view relativePath) const;
  // "/Root/Child/..." from the scene's roots.
  std::string Path() const;

  // Attaches a new component. On a live object its created and enabled hooks run at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), TypeSlotOf<T>(), T::template FrameHooksOf<T>());
    return ref;
  }
  // `frameHooks`: the FrameHooks the component's type overrides.
  void Attach(std::unique_ptr<Component> component, const struct TypeInfo* type, uint8_t frameHooks);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // First component whose type is T or derives from it, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if constexpr (std::is_final_v<T>) {
        // A class nothing derives from is told by its type alone: far cheaper than a cast that
        // misses, and the UI walks ask every element for a few of these.
        if (IsExactly<T>(*c)) return static_cast<T*>(c.get());
      } else if (auto* hit = dynamic_cast<T*>(c.get())) {
        return hit;
      }
    }
    return nullptr;
  }
  // First component registered under `typeName`, or nullptr.
  Component* GetComponent(std::string_view typeName) const;

  // Removal at the end of the frame (see Engine). From now on no frame hooks reach the object.
  void Remove();
  bool RemovalPending() const { return removalPending_; }
  // Building has finished and hooks may reach the object.
  bool IsLive() const { return live_; }
  // Keep this root object when scenes are loaded. A child is first moved to the roots.
  void SurviveSceneLoads();
  bool SurvivesSceneLoads() const { return survives_; }

 private:
  friend class Engine;
  // A template, so that Component need only be complete where a lookup is made.
  template <class T, class C>
  static bool IsExactly(const C& component) {
    return typeid(component) == typeid(T);
  }
  friend class Transform;
  template <class T>
  static const TypeInfo* TypeSlotOf();
  void RefreshActiveInHierarchy(bool parentActive);
  void MarkRemovalPending();

  Engine& engine_;
  LifeToken life_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ of this object and every ancestor
  bool live_ = false;              // hooks may run: building has finished
  bool removalPending_ = false;
  bool survives_ = false;
  Transform transform_{*this};
  SceneObject* parent_ = nullptr;
  ChildList children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/TypeSlot.h"

template <class T>
const engine::TypeInfo* engine::SceneObject::TypeSlotOf() {
  return TypeSlot<T>::info;
}
