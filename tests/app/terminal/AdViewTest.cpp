// The ads in the terminal: what each state shows and which input the ad takes from the game.
#include <gtest/gtest.h>

#include "app/terminal/AdView.h"

namespace {

using zelvorn_app::AdTouch;
using zelvorn_terminal::UiView;

// Checks both directions between ads and the terminal view: ad state drawn into the game's view,
// and input taken away from the game while an ad covers it. The drawing test starts each case from
// a new game view with one HUD line and one panel, adds the ads and compares what is left. The
// input test passes a frame's input that is changed in place, so it checks both the touches
// returned and what remains for the game.
UiView GameView() {
  UiView ui;
  ui.hud.push_back({"Level 1"});
  ui.panels.push_back(
      {"Level Failed", {}, {}, {{"Restart", "/Canvas/Level Over Panel/Restart Button", true, std::nullopt}}});
  return ui;
}

sdk::FullScreenOnScreen Ad(sdk::AdFormat format, float elapsed, bool rewardEarned = false) {
  return {format, "c3d4e5f60718293a", "Tarn", elapsed, 6.0f, rewardEarned};
}

TEST(AdView, ABannerIsAHudLineAndAFullScreenAdIsTheOnlyPanel) {
  struct Case {
    std::string name;
    sdk::AdScreen screen;
    std::vector<std::string> hud;
    std::string title;  // "": the game's panel stays
    std::vector<std::string> lines;
  };
  // An empty last field is a banner that has not loaded yet, which the HUD line reports as
  // loading.
  const sdk::BannerOnScreen loading{"a1b2c3d4e5f60718", sdk::BannerPosition::BottomCenter, {0, 0, 0, 1}, ""};
  const sdk::BannerOnScreen loaded{"a1b2c3d4e5f60718", sdk::BannerPosition::BottomCenter, {0, 0, 0, 1}, "Brook"};
  const Case cases[] = {
      {"no ads", {}, {"Level 1"}, "", {}},
      {"banner loading", {{loading}, std::nullopt}, {"Level 1", "Ad: loading..."}, "", {}},
      {"banner", {{loaded}, std::nullopt}, {"Level 1", "Ad: Brook banner"}, "", {}},
      {"interstitial",
       {{loaded}, Ad(sdk::AdFormat::Interstitial, 1.5f)},
       {},
       "Advertisement",
       {"Tarn", "Ad closes in 5 s"}},
      {"rewarded", {{}, Ad(sdk::AdFormat::Rewarded, 0.0f)}, {}, "Rewarded video", {"Tarn", "Reward in 6 s"}},
      {"rewarded, earned",
       {{}, Ad(sdk::AdFormat::Rewarded, 6.0f, true)},
       {},
       "Rewarded video",
       {"Tarn", "Reward earned!"}},
  };
  for (const Case& c : cases) {
    UiView ui = GameView();
    zelvorn_terminal::AddAdsToView(c.screen, ui);
    std::vector<std::string> hud;
    for (const auto& line : ui.hud) hud.push_back(line.text);
    EXPECT_EQ(hud, c.hud) << c.name;
    ASSERT_EQ(ui.panels.size(), 1u) << c.name;
    // With no full-screen ad the game's panel must survive, so the ad's lines and close button are
    // not looked for.
    if (c.title.empty()) {
      EXPECT_EQ(ui.panels[0].title, "Level Failed") << c.name;
      continue;
    }
    EXPECT_EQ(ui.panels[0].title, c.title) << c.name;
    std::vector<std::string> lines;
    for (const auto& line : ui.panels[0].lines) lines.push_back(line.text);
    EXPECT_EQ(lines, c.lines) << c.name;
    ASSERT_EQ(ui.panels[0].buttons.size(), 1u) << c.name;
    EXPECT_EQ(ui.panels[0].buttons[0].label, "Close ad") << c.name;
    EXPECT_EQ(ui.panels[0].buttons[0].path, zelvorn_terminal::kCloseAdPath) << c.name;
  }
}

TEST(AdView, AFullScreenAdTakesTheTapsAsClicksAndItsButtonDismissesIt) {
  engine::FrameInput input;
  input.taps = {{0.5f, 0.5f}, {0.5f, 0.5f}};
  input.clicks = {std::string(zelvorn_terminal::kCloseAdPath)};
  sdk::AdScreen screen;
  screen.fullScreen = Ad(sdk::AdFormat::Interstitial, 1.0f);
  // Taps come first, one click on the ad for each, then the dismissal from the close button; where
  // the taps landed makes no difference to the result here.
  EXPECT_EQ(zelvorn_terminal::TakeAdInput(screen, input),
            (std::vector<AdTouch>{AdTouch::Click, AdTouch::Click, AdTouch::Dismiss}));
  EXPECT_TRUE(input.taps.empty());
  EXPECT_TRUE(input.clicks.empty());

  // Without one the taps are the game's; a stale press of the close button reaches no object.
  input.taps = {{0.5f, 0.5f}};
  // The close path is still taken out and reported as a dismissal, while the Restart click stays
  // in the list for the game.
  input.clicks = {std::string(zelvorn_terminal::kCloseAdPath), "/Canvas/Level Over Panel/Restart Button"};
  EXPECT_EQ(zelvorn_terminal::TakeAdInput({}, input), std::vector<AdTouch>{AdTouch::Dismiss});
  EXPECT_EQ(input.taps.size(), 1u);
  EXPECT_EQ(input.clicks, std::vector<std::string>{"/Canvas/Level Over Panel/Restart Button"});
}

}  // namespace
