// Taps on the ads the window draws go to the ads, not to the game behind them.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/AdLayout.h"
#include "app/window/AdOverlay.h"

namespace {

using zelvorn_app::AdTouch;

// Sends taps through TakeAdTaps, first with only a banner up and then with a full-screen ad over
// it, and checks the touches returned and the taps left for the game.
TEST(AdTaps, TheCloseButtonDismissesTheFullScreenAdTheRestOfItAndTheBannerClickOthersPass) {
  const engine::Vec2 size(540, 960);
  const engine::Vec2 middle(0.5f, 0.5f), onBanner(0.5f, 0.98f);
  const engine::Vec2 close = zelvorn_window::CloseButton(size).Center() / size;
  sdk::AdScreen screen;
  screen.banners.push_back({"a1b2c3d4e5f60718", sdk::BannerPosition::BottomCenter, {0, 0, 0, 1}, "Meadow"});

  // Taps are fractions of the window, which is why the button's centre is divided by the size. The
  // call removes the taps it takes from this vector, so it has to be filled again for the second
  // round.
  std::vector<engine::Vec2> taps{middle, onBanner};
  EXPECT_EQ(zelvorn_window::TakeAdTaps(screen, taps, size), std::vector<AdTouch>{AdTouch::Click});
  EXPECT_EQ(taps, std::vector<engine::Vec2>{middle}) << "only the banner's tap is taken";

  screen.fullScreen = sdk::FullScreenOnScreen{sdk::AdFormat::Interstitial, "b2c3d4e5f6071829", "Brook", 1.0f, 6.0f};
  taps = {middle, onBanner, close};
  EXPECT_EQ(zelvorn_window::TakeAdTaps(screen, taps, size),
            (std::vector<AdTouch>{AdTouch::Click, AdTouch::Click, AdTouch::Dismiss}))
      << "a tap on the ad itself is a click, only its button closes it";
  EXPECT_TRUE(taps.empty()) << "a full-screen ad covers the game and its banner";
}

}  // namespace
