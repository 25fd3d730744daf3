/*
 * Keeps each component's stored slot equal to its index here, so removal needs no search; Compact
 * is the step that moves entries.
 */
#include "engine/core/ComponentList.h"

#include "engine/core/Component.h"

namespace engine {

void ComponentList::Add(Component& component) {
  component.listSlots_[id_] = items_.size();
  items_.push_back(&component);
}

void ComponentList::Remove(Component& component) {
  size_t& slot = component.listSlots_[id_];
  if (slot == kNoSlot) return;
  items_[slot] = nullptr;
  slot = kNoSlot;
  ++holes_;
}

void ComponentList::Compact() {
  // With 100 entries, 24 holes are left alone and 25 are closed.
  if (holes_ == 0 || holes_ * 4 < items_.size()) return;
  size_t kept = 0;
  for (Component* c : items_) {
    if (!c) continue;
    c->listSlots_[id_] = kept;
    items_[kept++] = c;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
