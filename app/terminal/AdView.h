#pragma once
// The ads of the mediation stand-in in the terminal, as the window shows them: a shown banner is
// a line under the HUD; a full-screen ad covers the whole UI as the only panel, with its network,
// its countdown (a rewarded ad's reward) and a "Close ad" button, and takes the space bar's taps
// as clicks on it, so that the game behind never hears them.
#include <string_view>
#include <vector>

#include "app/AdTouch.h"
#include "app/terminal/UiView.h"
#include "engine/core/FrameInput.h"
#include "sdk/ads/AdScreen.h"

namespace zelvorn_terminal {

// The "Close ad" button's path: not an object path, so no scene object can answer to it.
inline constexpr std::string_view kCloseAdPath = "ad:close";

// `ui` with what `screen` shows on top of it.
void AddAdsToView(const sdk::AdScreen& screen, UiView& ui);

// Takes out of `input` what goes to the ads on `screen`: presses of "Close ad" dismiss the
// full-screen ad; while one is up, every tap is a click on it. Returns them as touches.
std::vector<zelvorn_app::AdTouch> TakeAdInput(const sdk::AdScreen& screen, engine::FrameInput& input);

}  // namespace zelvorn_terminal
