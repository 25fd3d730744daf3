// Every state a player meets, laid out on an 80x24 terminal and a 120x40 one: it fits, nothing
// on the screen is cut, each button has a key of its own, and a panel that holds the screen
// leaves nothing behind it to press. Prints what it found per state.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "app/terminal/AdView.h"
#include "app/terminal/PlayPlane.h"
#include "app/terminal/TerminalLayout.h"
#include "engine/platform/Log.h"
#include "sdk/stand_ins/StandIns.h"
#include "tests/app/PlayerStates.h"

namespace {

using zelvorn_terminal::UiView;

constexpr std::pair<int, int> kSizes[] = {{80, 24}, {120, 40}};

UiView ViewOf(engine::Engine& engine) {
  UiView view = zelvorn_terminal::ReadUiView(engine);
  zelvorn_terminal::AddAdsToView(sdk::StandIns::Current().GetAdMediation().Screen(), view);
  return view;
}

// What the frame fails to show of the view, one line per fault.
std::vector<std::string> FaultsOf(const std::string& frame, const UiView& view) {
  std::vector<std::string> faults;
  if (frame.find("Terminal too small") != std::string::npos) return {"too small:\n" + frame};
  // A text may go on over lines; each of its words must be there whole.
  const auto shown = [&](const std::string& text, const char* what) {
    std::istringstream words(text);
    for (std::string word; words >> word;)
      if (frame.find(word) == std::string::npos) faults.push_back(std::string(what) + " cut: \"" + text + "\"");
  };
  for (const auto& line : view.hud) shown(line.text, "HUD text");
  std::set<char> keys;
  for (const auto& panel : view.panels) {
    shown(panel.title, "panel title");
    for (const auto& line : panel.lines) shown(line.text, "panel text");
    for (const auto& button : panel.buttons) {
      shown(button.label, "button");
      if (button.hotkey && !keys.insert(*button.hotkey).second)
        faults.push_back(std::string("key ") + *button.hotkey + " twice, again on \"" + button.label + "\"");
    }
  }
  return faults;
}

TEST(TerminalStates, EveryStateFitsWholeWithAKeyPerButtonAtBothSizes) {
  std::ostringstream table;
  table << "| state | 80x24 | 120x40 |\n|---|---|---|\n";
  for (const app_test::PlayerState& state : app_test::PlayerStates()) {
    SCOPED_TRACE(state.name);
    const engine::test::TempFolder data;
    std::string error;
    auto session = app_test::StartAt(state, data, error);
    ASSERT_TRUE(session) << error;
    while (session->FramesRun() < state.frames) {
      session->FeedScript();
      session->Frame(static_cast<float>(session->FrameTime()));
    }
    engine::Engine& engine = session->GetEngine();
    const UiView view = ViewOf(engine);
    const zelvorn_terminal::PlayPlane plane = zelvorn_terminal::ReadPlayPlane(engine);
    table << "| " << state.name;
    for (const auto& [columns, rows] : kSizes) {
      const std::string frame = zelvorn_terminal::LayOutFrame(plane, view, columns, rows, "").Text();
      const std::vector<std::string> faults = FaultsOf(frame, view);
      table << " | " << (faults.empty() ? "fits" : std::to_string(faults.size()) + " faults");
      for (const std::string& fault : faults) ADD_FAILURE() << columns << "x" << rows << ": " << fault << "\n" << frame;
    }
    table << " |\n";
    if (std::string_view(state.name).starts_with("shop")) {
      for (const auto* button : view.PressableButtons())
        EXPECT_TRUE(button->path.starts_with("/Canvas/Shop Panel/")) << button->path << " is pressable behind the shop";
    }
    session->Finish();
  }
  std::cout << table.str();
}

// Each level's whole plane, at its start, beside its HUD on the smallest terminal.
TEST(TerminalStates, EveryLevelsPlaneFitsWholeOnAnEightyByTwentyFourTerminal) {
  const engine::LogCapture quiet;
  const int levels = static_cast<int>(
      std::distance(std::filesystem::directory_iterator(ZELVORN_SOURCE_DIR "/assets/templates/levels"), {}));
  for (int level = 1; level <= levels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const engine::test::TempFolder data;
    std::string error;
    auto session = app_test::StartAt({"start", 0, "", level, true}, data, error);
    ASSERT_TRUE(session) << error;
    for (int frame = 0; frame < 150; ++frame) session->Frame(static_cast<float>(session->FrameTime()));
    engine::Engine& engine = session->GetEngine();
    const UiView view = ViewOf(engine);
    const std::string frame =
        zelvorn_terminal::LayOutFrame(zelvorn_terminal::ReadPlayPlane(engine), view, 80, 24, "").Text();
    const std::vector<std::string> faults = FaultsOf(frame, view);
    EXPECT_TRUE(faults.empty()) << faults.front();
    session->Finish();
  }
}

}  // namespace
