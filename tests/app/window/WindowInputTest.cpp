// The window's events as the game's input.
#include <gtest/gtest.h>

#include "app/window/WindowInput.h"

namespace {

using engine::Vec2;
using zelvorn_window::WindowInput;

// Feeds hand-made SDL events through the window's input and checks the taps, key names, focus
// changes and close request that come out. Small builders make one event each, and a helper gives
// a list of them in order to a single input, so one test can check how events combine. The last
// test joins two frames' inputs without any SDL events. The window is 540 by 960, which makes the
// expected normalised points exact fractions.
constexpr Vec2 kWindow{540.0f, 960.0f};

// Mouse positions are in window units, and `which` names the device, so a test can pose as the
// mouse that SDL makes up from touches.
SDL_Event Click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// SDL gives finger positions already normalised to 0..1, so they are not divided by the window
// size as clicks are.
SDL_Event Touch(float x, float y, SDL_TouchID device = 1) {
  SDL_Event event{};
  event.type = SDL_FINGERDOWN;
  event.tfinger.touchId = device;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

WindowInput Take(std::initializer_list<SDL_Event> events) {
  WindowInput input;
  for (const SDL_Event& event : events) input.Take(event, kWindow);
  return input;
}

TEST(WindowInput, ClicksTouchesAndTheSpaceBarTapNormalisedPointsOfTheWholeWindow) {
  // 135 / 540 is 0.25 and 720 / 960 is 0.75. The space bar has no position and taps the centre.
  const WindowInput input = Take({Click(135, 720), Touch(0.25f, 0.5f), Key(SDLK_SPACE), Click(2000, -5)});
  ASSERT_EQ(input.game.taps.size(), 4u);
  EXPECT_EQ(input.game.taps[0], Vec2(0.25f, 0.75f));
  EXPECT_EQ(input.game.taps[1], Vec2(0.25f, 0.5f));
  EXPECT_EQ(input.game.taps[2], Vec2(0.5f, 0.5f));
  EXPECT_EQ(input.game.taps[3], Vec2(1.0f, 0.0f)) << "a press outside the window is held to its edge";
  EXPECT_TRUE(input.game.keysDown.empty()) << "the space bar only taps";
}

TEST(WindowInput, ATouchAndTheMouseEventsMadeUpFromItCountOnce) {
  // The two events carrying SDL's made-up device ids are dropped. The plain click at the same spot
  // still counts, so the device id decides, not the position.
  const WindowInput input = Take({Touch(0.5f, 0.5f), Click(270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                  Click(270, 480), Touch(0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  EXPECT_EQ(input.game.taps.size(), 2u);
}

TEST(WindowInput, OnlyTheLeftButtonTaps) {
  EXPECT_TRUE(Take({Click(10, 10, SDL_BUTTON_RIGHT), Click(10, 10, SDL_BUTTON_MIDDLE)}).game.taps.empty());
}

TEST(WindowInput, ArrowKeysGoDownByNameAndRepeatsAreNotPresses) {
  // The repeated right arrow adds no second entry, and the A key adds none at all.
  const WindowInput input =
      Take({Key(SDLK_UP), Key(SDLK_RIGHT), Key(SDLK_RIGHT, true), Key(SDLK_DOWN), Key(SDLK_LEFT), Key(SDLK_a)});
  EXPECT_EQ(input.game.keysDown, (std::vector<std::string>{"up", "right", "down", "left"}));
  EXPECT_TRUE(input.game.taps.empty());
}

TEST(WindowInput, TheLastFocusChangeWinsAndClosingAsksToEnd) {
  const WindowInput lost = Take({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  // The focus is optional, so this fails both for a gain and for no change at all.
  EXPECT_EQ(lost.game.focus, false);
  EXPECT_FALSE(lost.closeRequested);
  EXPECT_EQ(Take({Window(SDL_WINDOWEVENT_FOCUS_GAINED)}).game.focus, true);
  EXPECT_FALSE(Take({Window(SDL_WINDOWEVENT_RESIZED)}).game.focus.has_value());

  EXPECT_TRUE(Take({Window(SDL_WINDOWEVENT_CLOSE)}).closeRequested);
  // SDL's quit event is separate from the window's close event, and either one must ask to end.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(Take({quit}).closeRequested);
}

TEST(WindowInput, AppendedToThePendingInputItKeepsEveryKindInOrder) {
  engine::FrameInput pending;  // what a script or another front end gave this frame already
  pending.keysDown = {"up"};
  pending.clicks = {"/Canvas/Shop Button"};
  pending.focus = true;
  engine::FrameInput later;
  later.keysDown = {"left"};
  later.taps = {Vec2(0.25f, 0.75f)};
  later.clicks = {"/Canvas/Level Over Panel/Restart Button"};
  later.focus = false;

  pending.Append(std::move(later));

  EXPECT_EQ(pending.keysDown, (std::vector<std::string>{"up", "left"}));
  EXPECT_EQ(pending.taps, (std::vector<Vec2>{Vec2(0.25f, 0.75f)}));
  EXPECT_EQ(pending.clicks,
            (std::vector<std::string>{"/Canvas/Shop Button", "/Canvas/Level Over Panel/Restart Button"}));
  EXPECT_EQ(pending.focus, false) << "the later focus change wins";
  // An input with no focus change must not overwrite the false already held.
  engine::FrameInput none;
  pending.Append(std::move(none));
  EXPECT_EQ(pending.focus, false) << "no change keeps the one there";
}

}  // namespace
