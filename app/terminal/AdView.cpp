/*
 * Draws the current ads into the terminal's view and takes the input meant for them out of the
 * frame before the game reads it.
 */
#include "app/terminal/AdView.h"

#include <algorithm>

#include "app/AdScreenText.h"

namespace zelvorn_terminal {

void AddAdsToView(const sdk::AdScreen& screen, UiView& ui) {
  if (const auto& ad = screen.fullScreen) {
    UiPanel panel;
    panel.title = zelvorn_app::FullScreenAdTitle(*ad);
    panel.titleColor = TerminalColor::Yellow;
    panel.lines.push_back({ad->networkName, TerminalColor::White});
    panel.lines.push_back({zelvorn_app::FullScreenAdStatus(*ad), TerminalColor::Yellow});
    panel.buttons.push_back({"Close ad", std::string(kCloseAdPath), true, std::nullopt});
    // Replaces the HUD and the panels already in `ui`, so hotkeys must be assigned afterwards.
    ui = UiView{{}, {std::move(panel)}};
    AssignHotkeys(ui);
    return;
  }
  for (const sdk::BannerOnScreen& banner : screen.banners)
    ui.hud.push_back(
        {banner.networkName.empty() ? "Ad: loading..." : "Ad: " + banner.networkName + " banner", TerminalColor::Cyan});
}

std::vector<zelvorn_app::AdTouch> TakeAdInput(const sdk::AdScreen& screen, engine::FrameInput& input) {
  std::vector<zelvorn_app::AdTouch> touches;
  if (screen.fullScreen) {
    // One Click for each tap in the frame.
    touches.assign(input.taps.size(), zelvorn_app::AdTouch::Click);
    input.taps.clear();
  }
  // Several presses in one frame give a single Dismiss, placed after the clicks.
  if (std::erase(input.clicks, std::string(kCloseAdPath)) > 0) touches.push_back(zelvorn_app::AdTouch::Dismiss);
  return touches;
}

}  // namespace zelvorn_terminal
