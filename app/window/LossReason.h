#pragma once
// Says on the level-over panel why the level was lost: the cause (LossCause.h), read once when
// the panel first shows and kept while it stays, written under the panel's "Title" label.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
struct UiDrawItem;
}  // namespace engine

struct ImDrawList;

namespace zelvorn_window {

class UiFonts;

class LossReason {
 public:
  // Draws the cause under the title of the level-over panel when `items` (this frame's UI draw
  // list) show that panel; nothing otherwise.
  void Draw(ImDrawList& drawList, const std::vector<engine::UiDrawItem>& items, const UiFonts& fonts);

 private:
  engine::Ref<engine::SceneObject> panel_;  // the panel the cause was read for
  std::string cause_;
};

}  // namespace zelvorn_window
