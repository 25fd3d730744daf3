// Every state a player meets, at a portrait phone, a landscape window and a tall phone: no two
// visible controls or texts over each other, no text larger than its box, nothing off the screen,
// no control over a panel that holds the screen. Prints the table of what it found per state.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cfloat>
#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/FlagEffects.h"
#include "app/GameSession.h"
#include "app/window/AdLayout.h"
#include "app/window/UiFonts.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/app/window/LayoutFaults.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Vec2;

// One row of the table: a new session starts from the stored level and tutorial flag, is fed
// `script`, and stops once `frames` frames have run. Rows fill the members by position, so one
// that gives only three values keeps level 1, the tutorial not done and seed 1.
struct State {
  const char* name;
  int frames;          // the frame looked at
  std::string script;  // the input script up to it
  int level = 1;       // stored level to start at
  bool tutorialDone = false;
  uint64_t seed = 1;
};

constexpr const char* kTutorial = "2.05 click /Canvas/Tutorial/Tutorial Panel\n";
constexpr const char* kWin = "2.05 click /Canvas/Tutorial/Tutorial Panel\n3.6 tap\n3.8 tap\n4.3 tap\n4.5 tap\n";
constexpr const char* kPowers = "2.05 click /Canvas/Tutorial/Tutorial Panel\n3.8 tap\n5.5 tap\n6.6 tap\n";
constexpr const char* kShop =
    "2.05 click /Canvas/Tutorial/Tutorial Panel\n2.9 key up\n3 key up\n3.1 click /Canvas/Shop Button\n"
    "3.2 click /Canvas/Shop Panel/Entry 0/Buy Button\n3.5 click /Canvas/Shop Panel/Entry 1/Buy Button\n"
    "3.8 click /Canvas/Shop Panel/Entry 2/Buy Button\n";

const std::vector<State>& States() {
  // Rows may share a script and differ only in the frame: kPowers is looked at after 260 frames
  // for "one power" and after 458 for "all powers". Longer scripts append lines to a shared one,
  // which takes a std::string on the left since two char pointers can't be added. Editing a shared
  // script changes each row built on it.
  static const std::vector<State> states = {
      {"loading", 30, ""},
      {"tutorial", 150, ""},
      {"play", 200, kTutorial},
      {"paste", 232, "2.05 click /Canvas/Tutorial/Tutorial Panel\n3.6 tap\n3.8 tap\n"},
      {"one power", 260, kPowers},
      {"all powers", 458, kPowers},
      {"arrow panel", 360, "2.05 click /Canvas/Tutorial/Tutorial Panel\n3.8 tap\n5.5 tap\n"},
      {"win", 300, kWin},
      {"loss: kill zone", 220, "2.05 click /Canvas/Tutorial/Tutorial Panel\n2.9 tap\n"},
      {"loss: time out", 2100, "0.1 ad close\n1.6 tap\n", 2, true},  // the end panel's ad closed at once
      {"shop, gold", 258, kShop},
      {"shop, no gold", 200, "2.05 click /Canvas/Tutorial/Tutorial Panel\n2.5 click /Canvas/Shop Button\n"},
      {"shop over win", 330, std::string(kWin) + "5 click /Canvas/Level Win Panel/Shop Button\n"},
      {"settings", 175, "2.05 click /Canvas/Tutorial/Tutorial Panel\n2.3 click /Canvas/Gear Button\n"},
      {"banner", 840, kTutorial},
      {"popup", 1260, kTutorial},
      {"interstitial", 1500, std::string(kTutorial) + "2.9 tap\n"},  // kept for the end panel
      {"rewarded", 360, std::string(kTutorial) + "2.9 tap\n4 click /Canvas/Level Over Panel/Skip Level Button\n"},
      {"skip offered", 630, kTutorial},
      {"help", 175, std::string(kTutorial) + "2.3 click /Canvas/Help Button\n"},
      {"all levels done", 180, "", 25, true},
  };
  return states;
}

// The table header in the test spells out these sizes in this order, so a change here needs one
// there too.
const std::vector<Vec2> kScreens = {{540, 960}, {1280, 720}, {1080, 2340}};

// The window's typeface, measured as the window measures it; no GL is needed for that.
class Fonts {
 public:
  Fonts() {
    // The ImGui context has to exist before the fonts are made, and the atlas is built after them
    // so that Measure can read their glyph widths.
    ImGui::CreateContext();
    fonts_ = std::make_unique<zelvorn_window::UiFonts>();
    ImGui::GetIO().Fonts->Build();
  }
  ~Fonts() {
    // Members are destroyed only after this body has run, so without the reset the fonts would
    // outlive the context.
    fonts_.reset();
    ImGui::DestroyContext();
  }
  Vec2 Measure(const std::string& text, float pixels) const {
    // No width limit and a wrap width of 0 mean the text breaks only at its own newlines, so this
    // is its full unwrapped size.
    const ImVec2 size = fonts_->For(pixels)->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text.c_str());
    return {size.x, size.y};
  }

 private:
  std::unique_ptr<zelvorn_window::UiFonts> fonts_;
};

// The safe area follows the ads on screen at the moment of the call, so a layout goes stale when
// the ads or the screen size change.
void LayOut(engine::Engine& engine, Vec2 screen) {
  engine.System<engine::UiSystem>().Layout(
      screen, zelvorn_window::SafeArea(screen, sdk::StandIns::Current().GetAdMediation().Screen()));
}

// The draw list as the window shows it: faded, moved and grown by the animation flags' effects.
std::vector<engine::UiDrawItem> AsShown(std::vector<engine::UiDrawItem> items,
                                        const zelvorn_window::FlagEffects& effects) {
  for (engine::UiDrawItem& item : items) {
    const zelvorn_window::ElementLook look = effects.LookOf(item.source.Get());
    // The two opacities multiply: an item at 0.5 under a look of 0.5 is shown at 0.25.
    item.opacity *= look.opacity;
    engine::PixelRect& rect = item.placement.rect;
    // Both values are worked out from the old rect before it is replaced. A scale of 1.5 turns a
    // size of 100x40 into 150x60.
    rect = {look.Apply(rect.min), look.scale * rect.size};
  }
  return items;
}

// Judges the session as it stands, at one screen size. Under a full-screen ad the item list stays
// empty, so only the ad overlays are checked.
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
    // The frame loop leaves the layout of the last size in kScreens behind, so the wanted size is
    // laid out again before the draw list is read.
    LayOut(engine, screen);
    items = AsShown(engine.System<engine::UiSystem>().DrawList(), effects);
  }
  return window_test::FindLayoutFaults(items, overlays, screen,
                                       [&](const std::string& text, float px) { return fonts.Measure(text, px); });
}

TEST(LayoutOverlap, NoStateOverlapsClipsOrLeavesTheScreenAtAnySize) {
  const Fonts fonts;
  std::ostringstream table;
  table << "| state | 540x960 | 1280x720 | 1080x2340 |\n|---|---|---|---|\n";
  size_t total = 0;
  for (const State& state : States()) {
    SCOPED_TRACE(state.name);
    const engine::test::TempFolder data;
    {
      // The inner block ends the life of `stored` before the session starts on the same folder.
      engine::Preferences stored = engine::Preferences::Open(data / "prefs.sqlite3");
      // The stored number is one below the level: level 25 is saved as 24. Level 1 writes nothing
      // and starts from an empty store.
      if (state.level > 1) stored.SetInt("Levels_Levels_System", state.level - 1);
      if (state.tutorialDone) stored.SetInt("state", 1);
    }
    // The temporary stream closes at the end of this statement, so the script is on disk before
    // the session starts.
    std::ofstream(data / "script.txt") << state.script;
    zelvorn_app::SessionOptions options;
    options.dataDir = data.Path();
    options.script = data / "script.txt";
    options.seed = state.seed;
    std::string error;
    auto session = zelvorn_app::GameSession::Start(options, error);
    ASSERT_TRUE(session) << error;
    engine::Engine& engine = session->GetEngine();
    // The effects build up from frame to frame, so each screen size keeps its own set, advanced
    // over the same frames.
    std::vector<zelvorn_window::FlagEffects> effects(kScreens.size());
    // Script input goes in ahead of the frame it is meant for. Each size is then laid out just
    // before its effects advance, because all sizes share the one UiSystem. Faults are looked for
    // only after the last frame.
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
      // An EXPECT lets the remaining sizes and states run, so the table is still printed whole
      // after a fault.
      EXPECT_EQ(faults.Count(), 0u) << state.name << " at " << screen.x << "x" << screen.y << ":\n"
                                    << faults.Describe();
    }
    table << " |\n";
    session->Finish();
  }
  std::cout << "overlaps / clipped texts / off-screen elements / smallest text (px)\n" << table.str();
  EXPECT_EQ(total, 0u);
}

}  // namespace
