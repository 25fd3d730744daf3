#include "engine/core/ChildList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

ChildList::Item ChildList::Take(const SceneObject& child) {
  const auto it = std::find_if(begin(), end(), [&](const Item& item) { return item.get() == &child; });
  if (it == end()) return nullptr;
  Item taken = std::move(*it);
  if (it != begin()) {
    items_.erase(it);
    return taken;
  }
  ++head_;
  // The empty places at the front are given back once they are half of the list.
  if (head_ * 2 >= items_.size()) {
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }
  return taken;
}

}  // namespace engine
