#pragma once
// Says on the level-over panel why the level was lost (LossCauseMemo.h), written under the
// panel's "Title" label.
#include <string>
#include <vector>

#include "app/LossCauseMemo.h"

namespace engine {
class Engine;
struct UiDrawItem;
}  // namespace engine

struct ImDrawList;

namespace zelvorn_window {

class UiFonts;

class LossReason {
 public:
  // Draws the cause under the title of the level-over panel when `items` (this frame's UI draw
  // list) show that panel; nothing otherwise.
  void Draw(ImDrawList& drawList, const engine::Engine& engine, const std::vector<engine::UiDrawItem>& items,
            const UiFonts& fonts);

 private:
  zelvorn_app::LossCauseMemo cause_;
};

}  // namespace zelvorn_window
