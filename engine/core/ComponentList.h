#pragma once
// A list of components in the order they were added, with O(1) removal: each component knows
// its slot in every list it is in. Removal leaves a hole that Compact() closes once holes make up
// a quarter of the list, so lists can be walked by index while hooks add and remove components,
// and the removal of one praise text does not move a level's thousands of entries each time.
#include <cstddef>
#include <vector>

namespace engine {

class Component;

class ComponentList {
 public:
  // The engine's own lists, then kOfType: each registered type's list (a component is in one).
  enum Id { kAll, kFrame, kAfterFrame, kAwaitingFirstFrame, kOfType, kCount };
  static constexpr size_t kEngineLists = kOfType;
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  explicit ComponentList(Id id) : id_(id) {}
  void Add(Component& component);
  void Remove(Component& component);  // no-op when not in the list
  size_t Size() const { return items_.size(); }
  Component* At(size_t index) const { return items_[index]; }  // nullptr for a hole
  bool HasHoles() const { return holes_ > 0; }
  void Compact();

 private:
  Id id_;
  std::vector<Component*> items_;
  size_t holes_ = 0;
};

}  // namespace engine
