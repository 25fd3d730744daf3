#include "app/terminal/AdView.h"

#include <algorithm>

#include "app/AdScreenText.h"
#include "sdk/ads/AdMediation.h"

namespace zelvorn_terminal {

void AddAdsToView(const sdk::AdScreen& screen, UiView& ui) {
  if (const auto& ad = screen.fullScreen) {
    UiPanel panel;
    panel.title = zelvorn_app::FullScreenAdTitle(*ad);
    panel.titleColor = TerminalColor::Yellow;
    panel.lines.push_back({ad->networkName, TerminalColor::White});
    panel.lines.push_back({zelvorn_app::FullScreenAdStatus(*ad), TerminalColor::Yellow});
    panel.buttons.push_back({"Close ad", std::string(kCloseAdPath), true, std::nullopt});
    ui = UiView{{}, {std::move(panel)}};
    return;
  }
  for (const sdk::BannerOnScreen& banner : screen.banners)
    ui.hud.push_back(
        {banner.networkName.empty() ? "Ad: loading..." : "Ad: " + banner.networkName + " banner", TerminalColor::Cyan});
}

void TakeAdInput(sdk::AdMediation& ads, engine::FrameInput& input) {
  const auto closes = std::erase(input.clicks, std::string(kCloseAdPath));
  if (ads.Screen().fullScreen) {
    for (size_t i = 0; i < input.taps.size(); ++i) ads.ClickAd();
    input.taps.clear();
  }
  if (closes > 0) ads.CloseAd();
}

}  // namespace zelvorn_terminal
