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
const UiView kUi{.hud = {},
                 .panels = {{.title = "Level Complete!",
                             .titleColor = zelvorn_terminal::TerminalColor::Green,
                             .lines = {},
                             .buttons = {{"Next", "/Canvas/Win/Next", true, std::nullopt},
                                         {"Restart", "/Canvas/Win/Restart", true, std::nullopt}}},
                            {.title = "Ad",
                             .titleColor = zelvorn_terminal::TerminalColor::Default,
                             .lines = {},
                             .buttons = {{"Watch", "/Canvas/Ad/Watch", false, std::nullopt},
                                         {"Skip", "/Canvas/Ad/Skip", true, std::nullopt}}}}};

// Feeds lists of keys to the controls along with the view on screen, and checks the game input,
// the quit request and the selected button that come out. The table covers single calls on new
// controls. The next test keeps one object across several calls, since the selection is state that
// outlives a frame, and changes the view between them. The last checks how a label yields its
// letter, which the letter cases here rely on.
TEST(TerminalControls, KeysBecomeTapsKeysAndClicksByPath) {
  // The Tab cases follow one ring through the buttons that take clicks, top-most panel first:
  // Skip, Next, Restart, then Skip again. Skip counts as selected before any Tab, so one Tab gives
  // Next and three come back to Skip. Watch is never a stop.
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
    SCOPED_TRACE(c.why);
    // New controls for each case, or a Tab or letter in one case would move the selection that
    // Enter uses in the next.
    TerminalControls controls;
    const zelvorn_terminal::TerminalInput input = controls.Take(c.keys, kUi);
    EXPECT_EQ(input.game.taps, c.taps);
    EXPECT_EQ(input.game.keysDown, c.keysDown);
    EXPECT_EQ(input.game.clicks, c.clicks);
    EXPECT_EQ(input.quitRequested, c.quit);
    EXPECT_FALSE(input.game.focus);
  }
}

TEST(TerminalControls, TheSelectionLastsAcrossFramesAndFallsBackWhenItsButtonGoes) {
  TerminalControls controls;
  // Two Tabs go from Skip past Next to Restart; the Enter in the following call must still find
  // that selection.
  controls.Take({Key(Kind::Tab), Key(Kind::Tab)}, kUi);
  EXPECT_EQ(controls.Selected(), "/Canvas/Win/Restart");
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, kUi).game.clicks, std::vector<std::string>{"/Canvas/Win/Restart"});

  const UiView popupGone{.hud = {}, .panels = {kUi.panels[0]}};
  const UiView nothing{};
  // With no buttons on screen, Enter and Tab must give no clicks, even though a button was
  // selected before.
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, nothing).game.clicks, std::vector<std::string>{});
  EXPECT_EQ(controls.Take({Key(Kind::Tab)}, nothing).game.clicks, std::vector<std::string>{});
  controls.Take({Char(U'n')}, popupGone);
  EXPECT_EQ(controls.Selected(), "/Canvas/Win/Next") << "a pressed button becomes the selection";
  // The popup is back on top, yet Enter presses Next and not Skip: a selection that is still on
  // screen wins over the top-most panel's first button.
  EXPECT_EQ(controls.Take({Key(Kind::Enter)}, kUi).game.clicks, std::vector<std::string>{"/Canvas/Win/Next"});
}

TEST(TerminalControls, AButtonsKeyIsTheFirstLetterOrDigitOfItsLabelButNeverQ) {
  // Leading spaces and punctuation are skipped and the letter comes back in lower case. A label
  // starting with Q gets no key at all, since q ends the session; the search does not move on to
  // its second letter.
  const std::pair<const char*, std::optional<char>> cases[] = {
      {"Next", 'n'},          {"  3 lives", '3'}, {"!Go", 'g'},
      {"Quit", std::nullopt}, {"", std::nullopt}, {"\xc3\x89toile", 't'},  // a non-ASCII first letter is skipped
  };
  for (const auto& [label, key] : cases)
    EXPECT_EQ(zelvorn_terminal::HotkeyOf(UiButton{label, "/x", true, std::nullopt}), key) << label;
}

}  // namespace
}  // namespace terminal_test
