/*
 * Paints an ad screen through ImGui's draw list and decides which taps belong to the ads on it.
 * Both halves get their rectangles from AdLayout, so they need the same screen and size, or taps
 * miss what is drawn. Colours and positions are worked out afresh on each call, and nothing is
 * kept between frames.
 */
#include "app/window/AdOverlay.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <string>

#include "app/AdScreenText.h"
#include "app/window/AdLayout.h"
#include "app/window/UiFonts.h"

namespace zelvorn_window {

namespace {

ImVec2 Im(engine::Vec2 v) { return {v.x, v.y}; }
ImU32 Rgba(float r, float g, float b, float a = 1.0f) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }

// The text is measured with the font and size it is drawn with, then shifted by half its extent,
// because AddText takes the top-left corner. A wrap width of 0 turns wrapping off, so long text
// runs past its card.
void CenteredText(ImDrawList& drawList, const UiFonts& fonts, const std::string& text, engine::Vec2 center, float px,
                  ImU32 color) {
  ImFont* font = fonts.For(px);
  const ImVec2 extent = font->CalcTextSizeA(px, FLT_MAX, 0.0f, text.c_str());
  drawList.AddText(font, px, ImVec2(center.x - 0.5f * extent.x, center.y - 0.5f * extent.y), color, text.c_str());
}

// One colour per network, so that ads of different networks look apart.
ImU32 NetworkColour(const std::string& network, float alpha = 1.0f) {
  // An FNV-1a hash depends only on the name, so a network keeps its colour from frame to frame.
  // Just the hue varies, in 360 steps, so two names can still share one.
  unsigned hash = 2166136261u;
  for (unsigned char c : network) hash = (hash ^ c) * 16777619u;
  float r = 0, g = 0, b = 0;
  ImGui::ColorConvertHSVtoRGB(static_cast<float>(hash % 360u) / 360.0f, 0.55f, 0.85f, r, g, b);
  return Rgba(r, g, b, alpha);
}

void DrawBanner(ImDrawList& drawList, const UiFonts& fonts, const sdk::BannerOnScreen& banner, engine::Vec2 size) {
  const engine::PixelRect strip = BannerStrip(size, banner.position);
  const engine::Color& back = banner.background;
  drawList.AddRectFilled(Im(strip.min), Im(strip.Max()), Rgba(back.r, back.g, back.b, back.a));
  const float px = 0.42f * strip.size.y;
  if (banner.networkName.empty()) {
    CenteredText(drawList, fonts, "Loading ad...", strip.Center(), px, Rgba(0.6f, 0.6f, 0.6f));
    return;
  }
  // The ad itself: the 320 x 50 shape of a phone banner, as wide as fits.
  const float width = std::min(strip.size.x * 0.96f, strip.size.y * 0.86f * 6.4f);
  // 0.43 is half of the 0.86 used for the width; change them together. On a 1000 x 2000 screen the
  // strip is 160 high and the ad 880.64 x 137.6. When the 96% limit applies, only the width
  // shrinks.
  const engine::Vec2 half(0.5f * width, 0.43f * strip.size.y);
  const engine::Vec2 center = strip.Center();
  drawList.AddRectFilled(Im(center - half), Im(center + half), NetworkColour(banner.networkName), 6.0f);
  CenteredText(drawList, fonts, "Ad  " + banner.networkName + " - tap to learn more", center, px, Rgba(1, 1, 1));
}

void DrawCloseButton(ImDrawList& drawList, const UiFonts& fonts, engine::Vec2 size) {
  const engine::PixelRect button = CloseButton(size);
  drawList.AddCircleFilled(Im(button.Center()), 0.5f * button.size.x, Rgba(1, 1, 1, 0.9f));
  CenteredText(drawList, fonts, "\xc3\x97", button.Center(), 0.9f * button.size.y, Rgba(0.1f, 0.1f, 0.1f));
}

void DrawFullScreen(ImDrawList& drawList, const UiFonts& fonts, const sdk::FullScreenOnScreen& ad, engine::Vec2 size) {
  drawList.AddRectFilled(ImVec2(0, 0), Im(size), Rgba(0.04f, 0.04f, 0.07f, 1.0f));
  const float unit = std::min(size.x, size.y);
  const engine::Vec2 center = 0.5f * size;
  const engine::Vec2 half(0.42f * size.x, 0.26f * size.y);
  drawList.AddRectFilled(Im(center - half), Im(center + half), NetworkColour(ad.networkName), 0.04f * unit);
  CenteredText(drawList, fonts, zelvorn_app::FullScreenAdTitle(ad), center - engine::Vec2(0, 0.12f * size.y),
               0.06f * unit, Rgba(1, 1, 1, 0.85f));
  CenteredText(drawList, fonts, ad.networkName, center, 0.14f * unit, Rgba(1, 1, 1));

  CenteredText(drawList, fonts, zelvorn_app::FullScreenAdStatus(ad), engine::Vec2(center.x, 0.82f * size.y),
               0.07f * unit, Rgba(1, 0.85f, 0.3f));
  // Progress along the card's lower edge.
  const float done = ad.length > 0.0f ? std::clamp(ad.elapsed / ad.length, 0.0f, 1.0f) : 1.0f;
  // On a 1000 x 2000 screen the card ends at y 1520 and the bar runs from 1560 to 1584.
  const engine::Vec2 barMin(center.x - half.x, center.y + half.y + 0.02f * size.y);
  const engine::Vec2 barMax(center.x + half.x, barMin.y + 0.012f * size.y);
  drawList.AddRectFilled(Im(barMin), Im(barMax), Rgba(1, 1, 1, 0.2f));
  // An ad of zero length counts as finished, which avoids a division by zero. At 15 of 30 elapsed,
  // half the bar is filled.
  drawList.AddRectFilled(Im(barMin), ImVec2(barMin.x + done * (barMax.x - barMin.x), barMax.y), Rgba(1, 0.85f, 0.3f));
  DrawCloseButton(drawList, fonts, size);
}

}  // namespace

void DrawAdOverlay(ImDrawList& drawList, const UiFonts& fonts, const sdk::AdScreen& screen, engine::Vec2 size) {
  // Banners go first, so the opaque full-screen ad covers them.
  for (const sdk::BannerOnScreen& banner : screen.banners) DrawBanner(drawList, fonts, banner, size);
  if (screen.fullScreen) DrawFullScreen(drawList, fonts, *screen.fullScreen, size);
}

std::vector<zelvorn_app::AdTouch> TakeAdTaps(const sdk::AdScreen& screen, std::vector<engine::Vec2>& taps,
                                             engine::Vec2 size) {
  using zelvorn_app::AdTouch;
  std::vector<AdTouch> touches;
  // The predicate also records the touch, relying on erase_if to run it once per tap.
  std::erase_if(taps, [&](engine::Vec2 tap) {
    const engine::Vec2 point = tap * size;
    // A full-screen ad takes every tap, so neither the banners under it nor the game get one.
    if (screen.fullScreen) {
      // The whole square counts as the button, including the corners outside the drawn circle.
      touches.push_back(CloseButton(size).Contains(point) ? AdTouch::Dismiss : AdTouch::Click);
      return true;
    }
    for (const sdk::BannerOnScreen& banner : screen.banners) {
      if (!BannerStrip(size, banner.position).Contains(point)) continue;
      touches.push_back(AdTouch::Click);
      // Stopping at the first strip hit gives one touch per tap, even where strips overlap.
      return true;
    }
    return false;
  });
  return touches;
}

}  // namespace zelvorn_window
