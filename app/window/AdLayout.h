#pragma once
// Where the window puts what the ad mediation stand-in has on screen, in screen px (y down): a
// banner strip along the bottom edge, and for a full-screen ad its close button in the top-right
// corner. Drawing and tap handling both place things here, so a tap lands on what is drawn.
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"
#include "sdk/ads/AdRecords.h"
#include "sdk/ads/AdScreen.h"

namespace zelvorn_window {

// The strip: the whole width, 8% of the height (at least 50 px), at the bottom or the top.
engine::PixelRect BannerStrip(engine::Vec2 screen, sdk::BannerPosition position);
// The part of the screen the game's UI lays out in: all of it but the strip of each banner shown,
// so that no button or text of the game sits under an ad (or takes a tap meant for one).
engine::PixelRect SafeArea(engine::Vec2 screen, const sdk::AdScreen& ads);
// The full-screen ad's close button: a square of 9% of the shorter side, inset from the corner.
engine::PixelRect CloseButton(engine::Vec2 screen);

}  // namespace zelvorn_window
