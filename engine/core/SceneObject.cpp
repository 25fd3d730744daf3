/*
 * Keeps a scene object's tree state and tells the engine when its components start or stop being
 * active. A change of the active flag is combined with the parent's state and passed down the
 * children, running component hooks on live objects only. Removal marks the whole subtree at once
 * but leaves the destruction to the engine's queue.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

// Defined here because destroying the component list needs the complete Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  layer_ = std::clamp(layer, 0, 31);
  transform_.MarkChanged();
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (live_ && engine_.GetTrace().Enabled())
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "active", {{"object", Path()}, {"active", active}});
  // A root has no parent to hold it back, so its own flag decides.
  RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  const bool changed = now != activeInHierarchy_;
  // Stored before any hook runs, so hooks already read the new state.
  activeInHierarchy_ = now;
  if (changed && live_) {
    if (now) {
      engine_.RunCreatedHooks(*this);
      for (auto& c : components_) engine_.ActivateComponent(*c);
    } else {
      for (auto& c : components_) engine_.DeactivateComponent(*c);
    }
  }
  // Children follow only where the state really changed; unchanged subtrees are left alone.
  if (changed)
    for (auto& child : children_) child->RefreshActiveInHierarchy(now);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty names are skipped, so "/A//B" finds the same child as "A/B", and an empty path gives
    // this object.
    if (name.empty()) continue;
    const SceneObject* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == name) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::Path() const {
  std::string path;
  // Built from the leaf upward by prepending: "/C", then "/B/C", then "/A/B/C".
  for (const SceneObject* at = this; at; at = at->parent_) path.insert(0, "/" + at->name_);
  return path;
}

void SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t frameHooks) {
  Component& c = *component;
  // Owner, type and hook flags must be set before registration and OnCreated, which may use them.
  c.owner_ = this;
  c.type_ = type;
  c.frameHooks_ = frameHooks;
  components_.push_back(std::move(component));
  if (live_) {
    engine_.RegisterComponent(c);
    // On an inactive object the hooks wait until RefreshActiveInHierarchy turns it active.
    if (activeInHierarchy_) {
      c.created_ = true;
      c.OnCreated();
      engine_.ActivateComponent(c);
    }
  }
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

void SceneObject::Remove() {
  if (removalPending_) return;
  MarkRemovalPending();
  // Descendants are already marked, so a later Remove on one of them returns early and queues
  // nothing.
  engine_.removals_.push_back(Ref<SceneObject>(this));
}

void SceneObject::MarkRemovalPending() {
  removalPending_ = true;
  for (auto& c : components_) c->removing_ = true;
  for (auto& child : children_) child->MarkRemovalPending();
}

void SceneObject::SurviveSceneLoads() {
  if (parent_) transform_.SetParent(nullptr, true);
  survives_ = true;
}

}  // namespace engine
