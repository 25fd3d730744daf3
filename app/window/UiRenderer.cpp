#include "app/window/UiRenderer.h"

#include <imgui.h>

#include <array>
#include <cfloat>

#include "app/window/AdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/UiSystem.h"
#include "sdk/StandIns.h"

namespace zelvorn_window {

namespace {

ImVec2 ToIm(engine::Vec2 v) { return {v.x, v.y}; }
engine::Vec2 FromIm(ImVec2 v) { return {v.x, v.y}; }

ImVec4 ToIm(const engine::Color& color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

void DrawText(ImDrawList& drawList, ImFont& font, const engine::UiDrawItem& item, ImU32 color) {
  const char* text = item.text.c_str();
  const ImVec2 size = font.CalcTextSizeA(item.fontSize, FLT_MAX, 0.0f, text);
  const engine::PixelRect& rect = item.placement.rect;
  float x = rect.min.x;
  if (item.alignment == engine::TextAlignment::Center) x = rect.Center().x - 0.5f * size.x;
  if (item.alignment == engine::TextAlignment::Right) x = rect.Max().x - size.x;
  drawList.AddText(&font, item.fontSize, ImVec2(x, rect.Center().y - 0.5f * size.y), color, text);
}

void DrawCheckMark(ImDrawList& drawList, const engine::PixelRect& rect, ImU32 color) {
  const auto at = [&rect](float u, float v) { return ToIm(rect.min + engine::Vec2(u, v) * rect.size); };
  const std::array<ImVec2, 3> tick{at(0.2f, 0.55f), at(0.42f, 0.76f), at(0.8f, 0.28f)};
  drawList.AddPolyline(tick.data(), static_cast<int>(tick.size()), color, ImDrawFlags_None,
                       0.12f * std::min(rect.size.x, rect.size.y));
}

}  // namespace

UiRenderer::UiRenderer(const std::filesystem::path& assetsFolder) : sprites_(assetsFolder) {}

void UiRenderer::Draw(engine::Engine& engine, engine::Vec2 screenSize, float seconds) {
  engine::UiSystem& ui = engine.System<engine::UiSystem>();
  ui.Layout(screenSize);
  effects_.Advance(engine, seconds, screenSize);
  ImDrawList& drawList = imgui_.BeginFrame(screenSize, seconds);
  // Text is culled glyph by glyph against the clip rect before our transforms move it; a wide
  // one keeps rotated and sliding text whole (the screen's own edges still clip the pixels).
  drawList.PushClipRect(ImVec2(-screenSize.x, -screenSize.y), ImVec2(2.0f * screenSize.x, 2.0f * screenSize.y));
  for (const engine::UiDrawItem& item : ui.DrawList()) DrawItem(drawList, item);
  if (sdk::StandIns::HasCurrent())
    DrawAdOverlay(drawList, fonts_, sdk::StandIns::Current().GetAdMediation().Screen(), screenSize);
  drawList.PopClipRect();
  imgui_.EndFrame();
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
      DrawText(drawList, *fonts_.For(item.fontSize), item, packed);
      break;
    case engine::UiDrawKind::Toggle:
      if (item.isOn) DrawCheckMark(drawList, rect, packed);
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
