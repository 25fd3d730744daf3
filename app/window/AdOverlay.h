#pragma once
// Draws what the ad mediation stand-in has on screen over the game's UI: each shown banner as an
// opaque strip with its ad, and a full-screen ad covering everything, with its network, its
// countdown (a rewarded ad's reward at the end) and its close button.
#include <vector>

#include "engine/core/Math.h"
#include "sdk/ads/AdScreen.h"

namespace sdk {
class AdMediation;
}

struct ImDrawList;

namespace zelvorn_window {

class UiFonts;

void DrawAdOverlay(ImDrawList& drawList, const UiFonts& fonts, const sdk::AdScreen& screen, engine::Vec2 size);

// The taps (normalised, as the game takes them) that land on an ad go to it: the close button
// closes the full-screen ad, the rest of it or a banner takes a click. They are removed from
// `taps`, so the game behind never hears them.
void TakeAdTaps(sdk::AdMediation& ads, std::vector<engine::Vec2>& taps, engine::Vec2 size);

}  // namespace zelvorn_window
