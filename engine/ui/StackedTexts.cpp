#include "engine/ui/StackedTexts.h"

#include "engine/core/SceneObject.h"

namespace engine {

namespace {

bool IsText(const engine::UiDrawItem& item) {
  const engine::SceneObject* source = item.source.Get();
  // An empty text neither hides another nor gets hidden.
  return item.kind == engine::UiDrawKind::Text && source && source->Parent() && !item.text.empty();
}

}  // namespace

std::vector<bool> NewestTextsOnly(const std::vector<engine::UiDrawItem>& items) {
  std::vector<bool> drawn(items.size(), true);
  for (size_t i = 0; i < items.size(); ++i) {
    const bool plate = items[i].kind == engine::UiDrawKind::Image && i + 1 < items.size() && IsText(items[i + 1]) &&
                       items[i + 1].source.Get() == items[i].source.Get();
    if (!IsText(items[i]) && !plate) continue;
    const engine::SceneObject* a = items[i].source.Get();
    for (size_t j = i + 1; j < items.size() && drawn[i]; ++j) {
      const engine::SceneObject* b = items[j].source.Get();
      drawn[i] = !(IsText(items[j]) && b != a && b->Parent() == a->Parent() &&
                   items[j].placement.rect.min == items[i].placement.rect.min);
    }
  }
  return drawn;
}

}  // namespace engine
