#pragma once
// The children of a scene object, in order: a vector that gives up its first element in constant
// time, since a loss takes every placed cube off the front of its spawner's children. Empty, it
// holds no memory (a level has thousands of objects without children).
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;

class ChildList {
 public:
  using Item = std::unique_ptr<SceneObject>;

  auto begin() { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
  auto end() const { return items_.end(); }
  size_t size() const { return items_.size() - head_; }
  bool empty() const { return size() == 0; }
  const Item& operator[](size_t index) const { return items_[head_ + index]; }
  const Item& at(size_t index) const { return items_.at(head_ + index); }  // throws std::out_of_range

  void push_back(Item child) { items_.push_back(std::move(child)); }
  // Takes `child` out, keeping the order of the rest; nullptr when it is not here.
  Item Take(const SceneObject& child);

 private:
  std::vector<Item> items_;
  size_t head_ = 0;  // items_[0, head_) are taken: empty places not yet given back
};

}  // namespace engine
