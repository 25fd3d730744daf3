// What keys become for the game: taps, keys and clicks by path, and the end of the session.
#include <gtest/gtest.h>

#include "app/terminal/TerminalControls.h"
#include "tests/app/terminal/ScriptedTerminal.h"

namespace terminal_test {
namespace {

using Kind = TerminalKey::Kind;
using zelvorn_terminal::TerminalControls;
using zelvorn_terminal::UiButton;
using zelvorn_terminal::UiView;

// The win panel behind, an ad popup on top of it; the popup's Watch button takes no clicks.
UiView WithKeys(UiView view) {
  // The view is taken by value, so the keys are set on a local copy that is then returned. This
  // lets the constant below be complete from the start.
  zelvorn_terminal::AssignHotkeys(view);
  return view;
}

// Panels run from back to front, so the last one, "Ad", is on top. Skip is the first button there
// that takes clicks, which makes it the one Enter presses before any Tab.
const UiView kUi = WithKeys({.hud = {},
                             .panels = {{.title = "Level Complete!",
                                         .titleColor = zelvorn_terminal::TerminalColor::Green,
                                         .lines = {},
                                         .buttons = {{"Next", "/Canvas/Win/Next", true, std::nullopt},
                                                     {"Restart", "/Canvas/Win/Restart", true, std::nullopt}}},
                                        {.title = "Ad",
                                         .titleColor = zelvorn_terminal::TerminalColor::Default,
                                         .lines = {},
                                         .buttons = {{"Watch", "/Canvas/Ad/Watch", false, std::nullopt},
                                                     {"Skip", "/Canvas/Ad/Skip", true, std::nullopt}}}}});

TEST(TerminalControls, KeysBecomeTapsKeysAndClicksByPath) {
  // Each case lists the keys of one frame and the complete input expected from them, so an empty
  // list asserts that nothing of that kind came out. Selection runs from Skip to Next to Restart
  // and back to Skip, passing over Watch: one Tab reaches Next and three return to Skip.
  const struct {
    const char* why;
    std::vector<TerminalKey> keys;
    std::vector<engine::Vec2> taps;
    std::vector<std::string> keysDown;
    std::vector<std::string> clicks;
    bool quit;
  } cases[] = {
      {"the space bar taps the centre, as in the window",
       {Char(U' '), Char(U' ')},
       {{0.5f, 0.5f}, {0.5f, 0.5f}},
       {},
       {},
       false},
      {"arrows in order",
       {Key(Kind::Up), Key(Kind::Down), Key(Kind::Left), Key(Kind::Right)},
       {},
       {"up", "down", "left", "right"},
       {},
       false},
      {"Enter presses the top-most panel's first button that takes clicks",
       {Key(Kind::Enter)},
       {},
       {},
       {"/Canvas/Ad/Skip"},
       false},
      {"a letter, either case, presses the button it starts",
       {Char(U'n'), Char(U'R')},
       {},
       {},
       {"/Canvas/Win/Next", "/Canvas/Win/Restart"},
       false},
      {"no letter presses a button that takes no clicks", {Char(U'w')}, {}, {}, {}, false},
      {"a letter no button starts does nothing", {Char(U'x')}, {}, {}, {}, false},
      {"Tab selects the next button for Enter",
       {Key(Kind::Tab), Key(Kind::Enter)},
       {},
       {},
       {"/Canvas/Win/Next"},
       false},
      {"Tab wraps around to the first",
       {Key(Kind::Tab), Key(Kind::Tab), Key(Kind::Tab), Key(Kind::Enter)},
       {},
       {},
       {"/Canvas/Ad/Skip"},
       false},
      {"q quits and drops what follows", {Char(U'q'), Char(U' ')}, {}, {}, {}, true},
      {"Q quits too", {Char(U'Q')}, {}, {}, {}, true},
      {"an interrupt quits", {Key(Kind::Interrupt)}, {}, {}, {}, true},
      {"a resize is the layout's business", {Key(Kind::Resize)}, {}, {}, {}, false},
  };
  for (const auto& c : cases) {
    // The description is added to each failure message, which tells which row of the table went
    // wrong.
    SCOPED_TRACE(c.why);
    // Controls remember the selected button between calls, so each case needs a new object or the
    // Tabs of one would shift the start of the next.
    TerminalControls controls;
    const zelvorn_terminal::TerminalInput input = controls.Take(c.keys, kUi);
    EXPECT_EQ(input.game.taps, c.taps);
    EXPECT_EQ(input.game.keysDown, c.keysDown);
    EXPECT_EQ(input.game.clicks, c.clicks);
    EXPECT_EQ(input.quitRequested, c.quit);
    // This is checked for each case rather than listed in the table, since none of these keys may
    // set it.
    EXPECT_FALSE(input.game.focus);
  }
}

TEST(TerminalControls, TheSelectionLastsAcrossFramesAndFallsBackWhenItsButtonGoes) {
  TerminalControls controls;
  // Two Tabs move from Skip past Next to Restart. Enter comes in a separate call, which shows that
  // the selection outlives the frame that made it.
  controls.Take({Key(Kind::Tab), Key(Kind::Tab)}, kUi);
  EXPECT_EQ(controls.Selected(), "/Canvas/Win/Restart");
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, kUi).game.clicks, std::vector<std::string>{"/Canvas/Win/Restart"});

  // Only the win panel is left here, as if the popup had closed, and its buttons get their keys
  // assigned again without the popup.
  const UiView popupGone = WithKeys({.hud = {}, .panels = {kUi.panels[0]}});
  const UiView nothing{};
  // With no button on screen there is nothing to press or select, so Enter and Tab must both pass
  // without a click.
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, nothing).game.clicks, std::vector<std::string>{});
  EXPECT_EQ(controls.Take({Key(Kind::Tab)}, nothing).game.clicks, std::vector<std::string>{});
  controls.Take({Char(U'n')}, popupGone);
  EXPECT_EQ(controls.Selected(), "/Canvas/Win/Next") << "a pressed button becomes the selection";
  // The popup is back and a new object would press Skip here. The click on Next shows that the
  // button pressed by its letter stays selected when another panel covers it.
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, kUi).game.clicks, std::vector<std::string>{"/Canvas/Win/Next"});
}

TEST(TerminalControls, EveryButtonOnScreenHasAKeyOfItsOwnTopMostPanelFirst) {
  // The play screen's buttons under the settings card: several start with the same letter.
  UiView ui{.hud = {},
            .panels = {{.title = "",
                        .titleColor = zelvorn_terminal::TerminalColor::Default,
                        .lines = {},
                        .buttons = {{"Shop", "/shop", true, std::nullopt},
                                    {"Skip level", "/skip", true, std::nullopt},
                                    {"Settings", "/gear", true, std::nullopt},
                                    {"Quiet", "/quiet", true, std::nullopt},
                                    {"Off", "/off", false, std::nullopt},
                                    {"\xc3\x89toile", "/star", true, std::nullopt},
                                    {"!!", "/none", true, std::nullopt}}},
                       {.title = "Settings",
                        .titleColor = zelvorn_terminal::TerminalColor::Default,
                        .lines = {},
                        .buttons = {{"Sound", "/sound", true, true},
                                    {"Music", "/music", true, true},
                                    {"Motion", "/motion", true, false}}}}};
  // Panels are served from the top down, so Sound and Music take s and m before the panel behind
  // gets a turn. Motion finds m gone and moves on to o. Shop, Skip level and Settings all find s
  // gone, and Skip level gets the l of its second word ahead of the k in its first.
  zelvorn_terminal::AssignHotkeys(ui);
  const std::pair<const char*, std::optional<char>> expected[] = {
      {"/sound", 's'},         {"/music", 'm'}, {"/motion", 'o'},  // the card on top keeps its initials
      {"/shop", 'h'},          {"/skip", 'l'},  {"/gear", 'e'},    // then a word's initial, then any letter
      {"/quiet", 'u'},                                             // never q, which quits
      {"/off", std::nullopt},                                      // a button that takes no clicks has none
      {"/star", 't'},                                              // a non-ASCII letter is skipped
      {"/none", std::nullopt},                                     // nothing to take a key from: Tab reaches it
  };
  for (const auto& [path, key] : expected) {
    // Paths are unique across both panels, so the search can go through all buttons without noting
    // which panel one belongs to.
    const UiButton* button = nullptr;
    for (const auto& panel : ui.panels)
      for (const UiButton& b : panel.buttons)
        if (b.path == path) button = &b;
    // The assertion ends the test when no button has this path, before the next line would read
    // through a null pointer.
    ASSERT_TRUE(button) << path;
    EXPECT_EQ(button->hotkey, key) << path;
  }
  TerminalControls controls;
  // Both keys arrive in one frame and the clicks keep their order. The l reaches a button on the
  // panel behind, while the capital S goes to Sound on top and not to Shop, which starts with the
  // same letter.
  EXPECT_EQ(controls.Take({Char(U'l'), Char(U'S')}, ui).game.clicks, (std::vector<std::string>{"/skip", "/sound"}));
}

}  // namespace
}  // namespace terminal_test
