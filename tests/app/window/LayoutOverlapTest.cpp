// Every state a player meets, at a portrait phone, a landscape window and a tall phone: no two
// visible controls or texts over each other, no text larger than its box, nothing off the screen,
// no control over a panel that holds the screen. Prints the table of what it found per state.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "app/FlagEffects.h"
#include "app/GameSession.h"
#include "app/window/AdLayout.h"
#include "app/window/UiFonts.h"
#include "engine/mesh/Camera.h"
#include "engine/ui/UiSystem.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/app/PlayerStates.h"
#include "tests/app/window/LayoutFaults.h"
#include "tests/app/window/TextContrast.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Vec2;

const std::vector<Vec2> kScreens = {{540, 960}, {1280, 720}, {1080, 2340}};

// The window's typeface, measured as the window measures it; no GL is needed for that.
class Fonts {
 public:
  Fonts() {
    ImGui::CreateContext();
    fonts_ = std::make_unique<zelvorn_window::UiFonts>();
    ImGui::GetIO().Fonts->Build();
  }
  ~Fonts() {
    fonts_.reset();
    ImGui::DestroyContext();
  }
  Vec2 Measure(const std::string& text, float pixels) const {
    const ImVec2 size = fonts_->For(pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str());
    return {size.x, size.y};
  }

 private:
  std::unique_ptr<zelvorn_window::UiFonts> fonts_;
};

void LayOut(engine::Engine& engine, Vec2 screen) {
  engine.System<engine::UiSystem>().Layout(
      screen, zelvorn_window::SafeArea(screen, sdk::StandIns::Current().GetAdMediation().Screen()));
}

// The draw list as the window shows it: faded, moved and grown by the animation flags' effects.
std::vector<engine::UiDrawItem> AsShown(std::vector<engine::UiDrawItem> items,
                                        const zelvorn_window::FlagEffects& effects) {
  for (engine::UiDrawItem& item : items) {
    const zelvorn_window::ElementLook look = effects.LookOf(item.source.Get());
    item.opacity *= look.opacity;
    engine::PixelRect& rect = item.placement.rect;
    rect = {look.Apply(rect.min), look.scale * rect.size};
  }
  return items;
}

window_test::LayoutFaults FaultsAt(engine::Engine& engine, Vec2 screen, const zelvorn_window::FlagEffects& effects,
                                   const Fonts& fonts) {
  const sdk::AdScreen ads = sdk::StandIns::Current().GetAdMediation().Screen();
  std::vector<window_test::OverlayElement> overlays;
  for (const sdk::BannerOnScreen& banner : ads.banners)
    overlays.push_back({"ad banner", zelvorn_window::BannerStrip(screen, banner.position)});
  std::vector<engine::UiDrawItem> items;
  if (ads.fullScreen) {  // the ad covers the game whole
    overlays.push_back({"ad close button", zelvorn_window::CloseButton(screen)});
  } else {
    LayOut(engine, screen);
    items = AsShown(engine.System<engine::UiSystem>().DrawList(), effects);
  }
  return window_test::FindLayoutFaults(items, overlays, screen,
                                       [&](const std::string& text, float px) { return fonts.Measure(text, px); });
}

// The least readable text of the frame at `screen`, with its figure; none while an ad covers it.
std::optional<window_test::TextContrast> LeastReadable(engine::Engine& engine, Vec2 screen,
                                                       const zelvorn_window::FlagEffects& effects) {
  if (sdk::StandIns::Current().GetAdMediation().Screen().fullScreen) return std::nullopt;
  const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
  if (!camera) return std::nullopt;
  LayOut(engine, screen);
  const auto contrasts = window_test::TextContrasts(AsShown(engine.System<engine::UiSystem>().DrawList(), effects),
                                                    camera->background, screen);
  if (contrasts.empty()) return std::nullopt;
  return *std::min_element(contrasts.begin(), contrasts.end(),
                           [](const auto& a, const auto& b) { return a.ratio < b.ratio; });
}

TEST(LayoutOverlap, NoStateOverlapsClipsOrLeavesTheScreenAtAnySize) {
  const Fonts fonts;
  std::ostringstream table;
  table << "| state | 540x960 | 1280x720 | 1080x2340 |\n|---|---|---|---|\n";
  std::ostringstream contrast;
  contrast << "| state | lowest text contrast at 540x960 | text |\n|---|---|---|\n";
  size_t total = 0;
  for (const app_test::PlayerState& state : app_test::PlayerStates()) {
    SCOPED_TRACE(state.name);
    const engine::test::TempFolder data;
    std::string error;
    auto session = app_test::StartAt(state, data, error);
    ASSERT_TRUE(session) << error;
    engine::Engine& engine = session->GetEngine();
    std::vector<zelvorn_window::FlagEffects> effects(kScreens.size());
    while (session->FramesRun() < state.frames) {
      session->FeedScript();
      const auto seconds = static_cast<float>(session->FrameTime());
      session->Frame(seconds);
      for (size_t i = 0; i < kScreens.size(); ++i) {
        LayOut(engine, kScreens[i]);
        effects[i].Advance(engine, seconds, kScreens[i]);
      }
    }
    table << "| " << state.name;
    for (size_t i = 0; i < kScreens.size(); ++i) {
      const Vec2 screen = kScreens[i];
      const window_test::LayoutFaults faults = FaultsAt(engine, screen, effects[i], fonts);
      table << " | " << faults.overlaps.size() << " / " << faults.clipped.size() << " / " << faults.offScreen.size()
            << " / " << std::lround(faults.smallestText);
      total += faults.Count();
      EXPECT_EQ(faults.Count(), 0u) << state.name << " at " << screen.x << "x" << screen.y << ":\n"
                                    << faults.Describe();
    }
    if (const auto worst = LeastReadable(engine, kScreens[0], effects[0])) {
      contrast << "| " << state.name << " | " << worst->ratio << ":1 | " << worst->object << " \"" << worst->text
               << "\" |\n";
      EXPECT_GE(worst->ratio, 4.5) << worst->object << " \"" << worst->text << "\" is hard to read";
    }
    table << " |\n";
    session->Finish();
  }
  std::cout << "overlaps / clipped texts / off-screen elements / smallest text (px)\n" << table.str();
  std::cout << contrast.str();
  EXPECT_EQ(total, 0u);
}

}  // namespace
