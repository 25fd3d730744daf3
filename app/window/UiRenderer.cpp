#include "app/window/UiRenderer.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <vector>

#include "app/window/AdLayout.h"
#include "app/window/AdOverlay.h"
#include "app/window/HopRing.h"
#include "engine/core/Engine.h"
#include "engine/ui/StackedTexts.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiSystem.h"
#include "sdk/stand_ins/StandIns.h"

namespace zelvorn_window {

namespace {

ImVec2 ToIm(engine::Vec2 v) { return {v.x, v.y}; }
engine::Vec2 FromIm(ImVec2 v) { return {v.x, v.y}; }

ImVec4 ToIm(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Light text gets a dark outline, heavier below, so it reads over the scene's bright and dark parts alike.
void DrawText(ImDrawList& drawList, ImFont& font, const engine::UiDrawItem& item, ImVec4 color) {
  const char* text = item.text.c_str();
  const ImVec2 size = font.CalcTextSizeA(item.fontSize, FLT_MAX, 0.0f, text);
  const engine::PixelRect& rect = item.placement.rect;
  float x = rect.min.x;
  if (item.alignment == engine::TextAlignment::Center) x = rect.Center().x - 0.5f * size.x;
  if (item.alignment == engine::TextAlignment::Right) x = rect.Max().x - size.x;
  const ImVec2 at(x, rect.Center().y - 0.5f * size.y);
  if (0.3f * color.x + 0.59f * color.y + 0.11f * color.z > 0.6f) {
    const float drop = std::max(1.5f, 0.04f * item.fontSize);
    const ImU32 shadow = ImGui::ColorConvertFloat4ToU32(ImVec4(0.05f, 0.04f, 0.16f, 0.5f * color.w));
    for (const ImVec2 d : {ImVec2(-drop, 0), ImVec2(drop, 0), ImVec2(0, -drop), ImVec2(0, 2.0f * drop)})
      drawList.AddText(&font, item.fontSize, ImVec2(at.x + d.x, at.y + d.y), shadow, text);
  }
  drawList.AddText(&font, item.fontSize, at, ImGui::ColorConvertFloat4ToU32(color), text);
}

// A switch: a pill-shaped track, green when on, with its knob at the end it points to.
void DrawSwitch(ImDrawList& drawList, const engine::PixelRect& rect, bool on, float alpha) {
  const float radius = 0.5f * rect.size.y;
  const ImVec4 track = on ? ImVec4(0.25f, 0.78f, 0.42f, alpha) : ImVec4(0.62f, 0.64f, 0.72f, alpha);
  drawList.AddRectFilled(ToIm(rect.min), ToIm(rect.Max()), ImGui::ColorConvertFloat4ToU32(track), radius);
  const ImVec2 knob(on ? rect.Max().x - radius : rect.min.x + radius, rect.Center().y);
  drawList.AddCircleFilled(ImVec2(knob.x, knob.y + 0.08f * radius), 0.8f * radius,
                           ImGui::ColorConvertFloat4ToU32(ImVec4(0, 0, 0, 0.2f * alpha)), 24);
  drawList.AddCircleFilled(knob, 0.8f * radius, ImGui::ColorConvertFloat4ToU32(ImVec4(1, 1, 1, alpha)), 24);
}

}  // namespace

UiRenderer::UiRenderer(const std::filesystem::path& assetsFolder) : sprites_(assetsFolder) {}

void UiRenderer::Draw(engine::Engine& engine, engine::Vec2 screenSize, float seconds,
                      const std::optional<SceneView>& view, std::string_view banner) {
  engine::UiSystem& ui = engine.System<engine::UiSystem>();
  const bool ads = sdk::StandIns::HasCurrent();
  ui.Layout(screenSize, ads ? std::optional(SafeArea(screenSize, sdk::StandIns::Current().GetAdMediation().Screen()))
                            : std::nullopt);
  effects_.Advance(engine, seconds, screenSize);
  ImDrawList& drawList = imgui_.BeginFrame(screenSize, seconds);
  // Text is culled glyph by glyph against the clip rect before our transforms move it; a wide
  // one keeps rotated and sliding text whole (the screen's own edges still clip the pixels).
  drawList.PushClipRect(ImVec2(-screenSize.x, -screenSize.y), ImVec2(2.0f * screenSize.x, 2.0f * screenSize.y));
  if (view) DrawHopRing(drawList, *view, screenSize);
  const auto& items = ui.DrawList();
  const std::vector<bool> drawn = engine::NewestTextsOnly(items);
  for (size_t i = 0; i < items.size(); ++i)
    if (drawn[i]) DrawItem(drawList, items[i]);
  lossReason_.Draw(drawList, items, fonts_);
  if (ads) DrawAdOverlay(drawList, fonts_, sdk::StandIns::Current().GetAdMediation().Screen(), screenSize);
  drawList.PopClipRect();
  if (!banner.empty()) DrawBanner(drawList, screenSize, banner);
  imgui_.EndFrame();
}

void UiRenderer::DrawBanner(ImDrawList& drawList, engine::Vec2 screenSize, std::string_view banner) {
  // A card like the game's own, over the game dimmed as its panels dim it.
  drawList.AddRectFilled(ImVec2(0, 0), ToIm(screenSize), IM_COL32(5, 8, 20, 165));
  const char* end = banner.data() + banner.size();
  float pixels = 0.036f * screenSize.y;
  ImVec2 size = fonts_.For(pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, banner.data(), end);
  if (size.x > 0.8f * screenSize.x || size.y > 0.85f * screenSize.y) {  // smaller type for a small window
    const float shrink = std::min(0.8f * screenSize.x / size.x, 0.85f * screenSize.y / size.y);
    pixels *= shrink;
    size = fonts_.For(pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, banner.data(), end);
  }
  ImFont& font = *fonts_.For(pixels);
  const ImVec2 at(0.5f * (screenSize.x - size.x), 0.5f * (screenSize.y - size.y));
  const float pad = 1.2f * pixels;
  drawList.AddRectFilled(ImVec2(at.x - pad, at.y - pad), ImVec2(at.x + size.x + pad, at.y + size.y + pad),
                         IM_COL32(247, 247, 255, 255), 0.8f * pad);
  drawList.AddText(&font, pixels, at, IM_COL32(41, 46, 77, 255), banner.data(), end);
}

void UiRenderer::DrawItem(ImDrawList& drawList, const engine::UiDrawItem& item) {
  const ElementLook look = effects_.LookOf(item.source.Get());
  const float alpha = item.opacity * look.opacity;
  const ImVec4 color = ToIm(look.Tinted(item.color), alpha);
  if (color.w <= 0.0f) return;
  const ImU32 packed = ImGui::ColorConvertFloat4ToU32(color);
  const engine::PixelRect& rect = item.placement.rect;

  // Drawn upright in its rect, then the new vertices are turned about the element's pivot and
  // moved by the flag effects: one path for every kind of item and sprite.
  const int firstVertex = drawList.VtxBuffer.Size;
  switch (item.kind) {
    case engine::UiDrawKind::Image:
      if (const Sprite* sprite = item.sprite.empty() ? nullptr : sprites_.Find(item.sprite))
        sprite->Draw(drawList, ToIm(rect.min), ToIm(rect.Max()), color);
      else
        drawList.AddRectFilled(ToIm(rect.min), ToIm(rect.Max()), packed);
      break;
    case engine::UiDrawKind::Text:
      DrawText(drawList, *fonts_.For(item.fontSize), item, color);
      break;
    case engine::UiDrawKind::Toggle:
      DrawSwitch(drawList, rect, item.isOn, alpha);
      break;
  }
  const engine::Vec2 pivot = item.placement.pivot;
  for (int i = firstVertex; i < drawList.VtxBuffer.Size; ++i) {
    ImDrawVert& vertex = drawList.VtxBuffer[i];
    const engine::Vec2 turned =
        pivot + engine::TurnOnScreen(FromIm(vertex.pos) - pivot, item.placement.rotationDegrees);
    vertex.pos = ToIm(look.Apply(turned));
  }
}

}  // namespace zelvorn_window
