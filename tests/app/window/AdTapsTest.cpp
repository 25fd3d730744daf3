// Taps on the ads the window draws go to the ads, not to the game behind them.
#include <gtest/gtest.h>

#include <vector>

#include "app/window/AdLayout.h"
#include "app/window/AdOverlay.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "sdk/StandIns.h"
#include "sdk/ads/AdMediation.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

constexpr float kFrame = 1.0f / 64.0f;
const std::string kUnit = "b2c3d4e5f6071829";

TEST(AdTaps, TheCloseButtonClosesTheFullScreenAdTheRestOfItAndTheBannerSwallowTapsOthersPass) {
  engine::LogCapture log;
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
  sdk::DeploymentSettings settings = sdk::DefaultDeploymentSettings();
  settings.ads.network.loadLatency = {0.1f, 0.1f};
  sdk::StandIns standIns(settings);
  sdk::AdMediation& ads = standIns.GetAdMediation();
  ads.Initialize();
  ads.CreateBanner(settings.ads.bannerUnitId, sdk::BannerPosition::BottomCenter);
  ads.ShowBanner(settings.ads.bannerUnitId);
  ads.LoadInterstitial(kUnit);
  for (int i = 0; i < 32; ++i) engine.Frame(kFrame);

  const engine::Vec2 size(540, 960);
  const engine::Vec2 middle(0.5f, 0.5f), onBanner(0.5f, 0.98f);
  std::vector<engine::Vec2> taps{middle, onBanner};
  zelvorn_window::TakeAdTaps(ads, taps, size);
  EXPECT_EQ(taps, std::vector<engine::Vec2>{middle}) << "only the banner's tap is taken";

  ads.ShowInterstitial(kUnit);
  ASSERT_TRUE(ads.Screen().fullScreen);
  const engine::Vec2 close = zelvorn_window::CloseButton(size).Center() / size;
  taps = {middle};
  zelvorn_window::TakeAdTaps(ads, taps, size);
  EXPECT_TRUE(taps.empty()) << "a full-screen ad covers the game";
  EXPECT_TRUE(ads.Screen().fullScreen) << "a tap on the ad itself is a click, not a close";
  taps = {close};
  zelvorn_window::TakeAdTaps(ads, taps, size);
  EXPECT_TRUE(taps.empty());
  EXPECT_FALSE(ads.Screen().fullScreen);
}

}  // namespace
