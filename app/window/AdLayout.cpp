/*
 * Turns a screen size and the banners shown into pixel rects, with SafeArea cutting off the same
 * strips that BannerStrip places.
 */
#include "app/window/AdLayout.h"

#include <algorithm>

namespace zelvorn_window {

engine::PixelRect BannerStrip(engine::Vec2 screen, sdk::BannerPosition position) {
  // The 50 px floor wins on screens under 625 px high; at 1000 px the strip is 80.
  const float height = std::max(50.0f, 0.08f * screen.y);
  const float top = position == sdk::BannerPosition::TopCenter ? 0.0f : screen.y - height;
  return engine::PixelRect{{0.0f, top}, {screen.x, height}};
}

engine::PixelRect SafeArea(engine::Vec2 screen, const sdk::AdScreen& ads) {
  float top = 0.0f, bottom = screen.y;
  // Banners at the same edge overlap rather than add up, and with none the whole screen remains.
  for (const sdk::BannerOnScreen& banner : ads.banners) {
    const engine::PixelRect strip = BannerStrip(screen, banner.position);
    if (banner.position == sdk::BannerPosition::TopCenter)
      top = std::max(top, strip.Max().y);
    else
      bottom = std::min(bottom, strip.min.y);
  }
  return engine::PixelRect{{0.0f, top}, {screen.x, bottom - top}};
}

engine::PixelRect CloseButton(engine::Vec2 screen) {
  const float side = 0.09f * std::min(screen.x, screen.y);
  const float inset = 0.4f * side;
  return engine::PixelRect{{screen.x - side - inset, inset}, {side, side}};
}

}  // namespace zelvorn_window
