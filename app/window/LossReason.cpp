/*
 * Writes the loss sentence under the level-over panel's title. The panel is remembered so that
 * LossCause is asked once per showing, and the title's own draw item supplies position, size and
 * fade.
 */
#include "app/window/LossReason.h"

#include <imgui.h>

#include <cfloat>

#include "app/window/LossCause.h"
#include "app/window/UiFonts.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiDrawItem.h"
#include "game/GameController.h"

namespace zelvorn_window {

void LossReason::Draw(ImDrawList& drawList, const std::vector<engine::UiDrawItem>& items, const UiFonts& fonts) {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  engine::SceneObject* panel = controller ? controller->levelOverPanel.Get() : nullptr;
  if (!panel || !panel->ActiveInHierarchy()) {
    // Forgetting the panel while it is hidden makes its next showing read the cause again.
    panel_.Reset();
    return;
  }
  // Read when the panel first shows, and kept while it stays.
  if (panel_.Get() != panel) {
    panel_ = panel;
    cause_ = LossCause();
  }
  const engine::SceneObject* title = panel->FindChild("Title");
  for (const engine::UiDrawItem& item : items) {
    if (item.source.Get() != title || item.kind != engine::UiDrawKind::Text || cause_.empty()) continue;
    // A title of 50 px gives a sentence of 21 px; the padding below scales with it.
    const float size = 0.42f * item.fontSize;
    ImFont* font = fonts.For(size);
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, cause_.c_str());
    const engine::PixelRect& rect = item.placement.rect;
    const ImVec2 at(rect.Center().x - 0.5f * extent.x, rect.Max().y + 0.1f * extent.y);
    // Follows the title's opacity, so both fade together.
    const float alpha = item.opacity * item.color.a;
    // Added before the text, so the dark plate lies behind it.
    drawList.AddRectFilled(ImVec2(at.x - 0.6f * size, at.y - 0.25f * size),
                           ImVec2(at.x + extent.x + 0.6f * size, at.y + extent.y + 0.25f * size),
                           ImGui::ColorConvertFloat4ToU32(ImVec4(0, 0, 0, 0.35f * alpha)), 0.6f * size);
    drawList.AddText(font, size, at, ImGui::ColorConvertFloat4ToU32(ImVec4(1.0f, 0.9f, 0.55f, alpha)), cause_.c_str());
  }
}

}  // namespace zelvorn_window
