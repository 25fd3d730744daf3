#pragma once
// Draws what the ad mediation stand-in has on screen over the game's UI: each shown banner as an
// opaque strip with its ad, and a full-screen ad covering everything, with its network, its
// countdown (a rewarded ad's reward at the end) and its close button.
#include <vector>

#include "app/AdTouch.h"
#include "engine/core/Math.h"
#include "sdk/ads/AdScreen.h"

struct ImDrawList;

namespace zelvorn_window {

class UiFonts;

void DrawAdOverlay(ImDrawList& drawList, const UiFonts& fonts, const sdk::AdScreen& screen, engine::Vec2 size);

// The taps (normalised, as the game takes them) that land on an ad on `screen` go to it: on the
// close button they dismiss the full-screen ad, on the rest of it or on a banner they click. They
// are removed from `taps`, so the game behind never hears them, and returned as touches, in order.
std::vector<zelvorn_app::AdTouch> TakeAdTaps(const sdk::AdScreen& screen, std::vector<engine::Vec2>& taps,
                                             engine::Vec2 size);

}  // namespace zelvorn_window
