// Animation flags as the window shows them: which element each one changes, and how over time.
#include <gtest/gtest.h>

#include "app/FlagEffects.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace {

using engine::Vec2;
using zelvorn_window::ElementLook;
using zelvorn_window::FlagEffects;

// Switches animation flags on elements under one shared canvas, advances the effects by a chosen
// time and compares the look that comes back: opacity, scale, offset or tint. The fixture owns the
// engine, the canvas and the effects, so time adds up across the calls within one test and starts
// afresh in the next. After a flag changes, the tests advance before they read, since a look is
// judged at a moment and not by the flag alone.
constexpr Vec2 kScreen{1080.0f, 1920.0f};  // the canvas's reference size: reference px are screen px

class FlagEffectsTest : public ::testing::Test {
 protected:
  FlagEffectsTest() { canvas.AddComponent<engine::UiCanvas>(); }

  // An element of `size` px centred at `centre`, carrying a controller that starts with `flag` off.
  engine::AnimationController& Element(const std::string& name, const std::string& flag, Vec2 centre = {540, 960},
                                       Vec2 size = {200, 100}) {
    engine::SceneObject& object = engine.CreateObject(name, &canvas.GetTransform());
    auto& rect = object.AddComponent<engine::UiRect>();
    // With both anchors at zero the offset counts from the canvas's top left corner, so `centre`
    // is a plain position in px with y growing downwards.
    rect.anchorMin = rect.anchorMax = {0, 0, 0};
    rect.offset = {centre, 0};
    rect.size = {size, 0};
    auto& controller = object.AddComponent<engine::AnimationController>();
    controller.flags = {{flag, false}};
    return controller;
  }

  // Zero seconds is a useful step: it lets the effects take in new elements and flags while no
  // time passes, which shows the first frame of an effect.
  ElementLook After(float seconds, const std::string& path) {
    effects.Advance(engine, seconds, kScreen);
    return Look(path);
  }

  // Reads without advancing, so several elements can be compared at the same moment after one
  // After call.
  ElementLook Look(const std::string& path) { return effects.LookOf(engine.Find(path)); }

  // Has to stay above `canvas`: members are initialised in the order they are declared, and the
  // canvas is a reference to an object this engine creates.
  engine::Engine engine;
  engine::SceneObject& canvas = engine.CreateObject("Canvas");
  FlagEffects effects;
};

TEST_F(FlagEffectsTest, BrokenScreenHidesItsElementAndEverythingBelowItWhileFalse) {
  auto& panel = Element("Broken Screen", "BrokenScreen");
  engine.CreateObject("Crack", &panel.GetTransform());
  Element("Broken Screen Label", "Other");  // shares the name's start, not the subtree
  EXPECT_FLOAT_EQ(After(0.0f, "/Canvas/Broken Screen").opacity, 0.0f);
  EXPECT_FLOAT_EQ(Look("/Canvas/Broken Screen/Crack").opacity, 0.0f);
  EXPECT_FLOAT_EQ(Look("/Canvas/Broken Screen Label").opacity, 1.0f);
  EXPECT_FLOAT_EQ(Look("/Canvas").opacity, 1.0f);

  panel.SetFlag("BrokenScreen", true);
  EXPECT_FLOAT_EQ(After(0.1f, "/Canvas/Broken Screen/Crack").opacity, 1.0f);
  panel.SetFlag("BrokenScreen", false);
  // Half of the fade leaves half the opacity; the next 0.15 s uses up the rest. Turning the flag
  // on is quicker, with full opacity already there after 0.1 s above.
  EXPECT_NEAR(After(0.15f, "/Canvas/Broken Screen").opacity, 0.5f, 1e-4f) << "fades out over 0.3 s";
  EXPECT_FLOAT_EQ(After(0.15f, "/Canvas/Broken Screen").opacity, 0.0f);
}

TEST_F(FlagEffectsTest, ShowPopsTheTextInAboutItsCentreThenFadesItOut) {
  auto& praise = Element("Praise", "Show", {300, 400});
  // Switched on in the frame that made it, before the window ever saw it: the pop still plays.
  praise.SetFlag("Show", true);
  const ElementLook start = After(0.0f, "/Canvas/Praise");
  EXPECT_FLOAT_EQ(start.opacity, 0.0f);
  EXPECT_FLOAT_EQ(start.scale, 0.5f);
  EXPECT_EQ(start.Apply({300, 400}), Vec2(300, 400)) << "grows about the element's pivot";

  // Halfway through a pop of 0.15 s. Opacity runs evenly to 0.5, while an even scale would stand
  // at 0.5 + 0.5 * 0.5 = 0.75, so a larger value proves the easing.
  const ElementLook middle = After(0.075f, "/Canvas/Praise");
  EXPECT_NEAR(middle.opacity, 0.5f, 1e-4f);
  EXPECT_GT(middle.scale, 0.75f) << "eases out, ahead of linear";
  const ElementLook shown = After(0.075f, "/Canvas/Praise");
  EXPECT_FLOAT_EQ(shown.opacity, 1.0f);
  EXPECT_FLOAT_EQ(shown.scale, 1.0f);

  praise.SetFlag("Show", false);
  // The way out takes 0.25 s, so this step is half of it.
  const ElementLook fading = After(0.125f, "/Canvas/Praise");
  EXPECT_NEAR(fading.opacity, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(fading.scale, 1.0f) << "the way out only fades";
}

TEST_F(FlagEffectsTest, UiTransitionSlidesTheHintOffTheBottomAndBack) {
  auto& hint = Element("Start Hint", "uiTransition", {540, 1700}, {900, 120});
  EXPECT_EQ(After(0.0f, "/Canvas/Start Hint").offset, Vec2(0.0f));
  hint.SetFlag("uiTransition", true);
  const ElementLook gone = After(0.35f, "/Canvas/Start Hint");
  // The hint is 120 px high and centred at 1700, so its top edge is at 1700 - 60 = 1640 and it has
  // to move 280 px to leave a screen of 1920.
  EXPECT_FLOAT_EQ(gone.offset.y, kScreen.y - 1640.0f) << "its top edge reaches the bottom of the screen";
  EXPECT_FLOAT_EQ(gone.offset.x, 0.0f);
  EXPECT_FLOAT_EQ(gone.opacity, 0.0f);
  hint.SetFlag("uiTransition", false);
  EXPECT_EQ(After(0.35f, "/Canvas/Start Hint").offset, Vec2(0.0f));
}

TEST_F(FlagEffectsTest, ElementsThatShareAPathKeepTheirOwnLook) {
  // Every paste's praise text is built from one template, so their paths are the same.
  auto& older = Element("Praise", "Show");
  auto& newer = Element("Praise", "Show");
  older.SetFlag("Show", true);
  // Only the advance matters here, so the look is dropped: a path cannot tell the two elements
  // apart. One second outlasts both the pop and the fade.
  After(1.0f, "/Canvas/Praise");
  older.SetFlag("Show", false);
  newer.SetFlag("Show", true);
  After(1.0f, "/Canvas/Praise");
  // Looks up by object instead of by path, as the state has to be kept for each element.
  EXPECT_FLOAT_EQ(effects.LookOf(&older.Object()).opacity, 0.0f);
  EXPECT_FLOAT_EQ(effects.LookOf(&newer.Object()).opacity, 1.0f) << "the faded one must not hide the new one";
}

TEST_F(FlagEffectsTest, SlowMotionTintsAndUnknownFlagsShowNothing) {
  auto& panel = Element("Slow Panel", "SlowMotion");
  auto& other = Element("Other", "Sparkle");
  panel.SetFlag("SlowMotion", true);
  other.SetFlag("Sparkle", true);
  const ElementLook tinted = After(1.0f, "/Canvas/Slow Panel");
  EXPECT_GT(tinted.tintAmount, 0.0f);
  // White starts with equal red and blue, so a difference between them can only come from the
  // tint.
  const engine::Color white = tinted.Tinted({1, 1, 1, 1});
  EXPECT_LT(white.r, white.b) << "towards a cool blue";
  const ElementLook plain = Look("/Canvas/Other");
  EXPECT_FLOAT_EQ(plain.opacity, 1.0f);
  EXPECT_FLOAT_EQ(plain.tintAmount, 0.0f);
}

TEST_F(FlagEffectsTest, AControllerThatStartsOnIsShownFromItsFirstFrame) {
  auto& panel = Element("Broken Screen", "BrokenScreen");
  // Replaces the flags before the first advance, so the effects never see the element switched off
  // and there is no change to animate.
  panel.flags = {{"BrokenScreen", true}};
  EXPECT_FLOAT_EQ(After(0.0f, "/Canvas/Broken Screen").opacity, 1.0f);
}

TEST_F(FlagEffectsTest, ARemovedControllerTakesItsEffectWith) {
  auto& panel = Element("Broken Screen", "BrokenScreen");
  EXPECT_FLOAT_EQ(After(0.0f, "/Canvas/Broken Screen").opacity, 0.0f);
  // Takes the whole element away while it is hidden. The same path must then give the neutral
  // look, with nothing left over from the removed controller.
  engine.RemoveNow(panel.Object());
  EXPECT_FLOAT_EQ(After(0.0f, "/Canvas/Broken Screen").opacity, 1.0f);
}

}  // namespace
