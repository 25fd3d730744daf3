// Reading the UI as text: the HUD, the panels with their titles and controls, and what the
// screen does not show (the tap area, faded and slid-away elements).
#include "app/terminal/UiView.h"
#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationController.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using zelvorn_terminal::ReadUiView;
using zelvorn_terminal::UiView;

// Builds small UI trees on the fixture's canvas, reads them once with ReadUiView and checks which
// texts land in the HUD and which in panels, with their titles, lines and buttons. The helpers
// make the shapes the reader tells apart: a lone text, an image that serves as a backdrop, and a
// button with a label inside it. Position and creation order are part of the input, since a newer
// text hides an older one in the same place and stars and coins are matched to what stands near
// them. Tests that depend on exact places therefore call Element directly instead of Text.
class UiViewRead : public UiFixture {
 protected:
  // The animation types are registered before a test adds its controllers. GoogleTest makes a new
  // fixture for each test, so this call is repeated within one run.
  UiViewRead() { engine::RegisterAnimTypes(); }

  // Each text a line below the last, as a panel lays its texts out.
  engine::TextLabel& Text(const std::string& name, const std::string& text, SceneObject* parent = nullptr) {
    // Steps on before placing, by 90 for a height of 80, so labels with the same parent keep a gap
    // of 10: the first is at 90, the next at 180. Without the step they would share one place and
    // the reader would keep just the newest.
    nextLine_ += 90.0f;
    auto& label = Element(name, At({0, nextLine_}, {400, 80}), parent).AddComponent<engine::TextLabel>();
    label.SetText(text);
    return label;
  }
  // The image is what makes this a backdrop; whether it reads as a panel or stays HUD depends on
  // the controls a test puts on it. Backdrops with the same parent get the same place, so they
  // cover one another.
  SceneObject& Backdrop(const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& panel = Element(name, At({100, 400}, {800, 900}), parent);
    panel.AddComponent<engine::Image>();
    return panel;
  }
  // The button has an image and a text of its own, much like a small backdrop, yet the reader has
  // to take it as one control and its text as the label.
  engine::Button& LabelledButton(const std::string& name, const std::string& label, SceneObject& parent) {
    auto& button = CountingButton(name, At({0, 0}, {300, 100}), &parent);
    button.Object().AddComponent<engine::Image>();
    Text("Label", label, &button.Object());
    return button;
  }

 private:
  // Shared by the Text calls of one test whatever their parent, so labels on different backdrops
  // also get different offsets.
  float nextLine_ = 0.0f;
};

// Drops the colours so that a whole list compares in one check; tests look at colours separately.
std::vector<std::string> Texts(const std::vector<zelvorn_terminal::UiLine>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(line.text);
  return out;
}

TEST_F(UiViewRead, PanelsAreBackdropsWithControlsAndEveryOtherVisibleTextIsHud) {
  SceneObject& tapArea = CountingButton("Tap Area", FullScreen()).Object();
  tapArea.AddComponent<engine::Image>();
  Text("Hint", "Tap anywhere to start", &tapArea);  // a hint on the tap area is HUD, not a button label
  Text("Level Label", "Level 2").color = {1, 0.9f, 0.1f, 1};
  SceneObject& timer = Backdrop("Timer Panel");  // a backdrop without controls stays HUD
  Text("Timer Text", "00:42", &timer);
  SceneObject& win = Backdrop("Win Panel");
  Text("Title", "Level Complete!", &win).color = {0.2f, 1, 0.3f, 1};
  Text("Body", "3 cubes", &win);
  LabelledButton("Next Button", "Next", win);
  auto& icon = CountingButton("Share", At({0, 0}, {100, 100}), &win);  // no text: named by its object
  icon.Object().AddComponent<engine::Image>();
  icon.interactable = false;
  auto& sound = Element("Sound", At({0, 0}, {80, 80}), &win).AddComponent<engine::Toggle>();
  sound.SetIsOn(true);
  Text("Label", "Sound", &sound.Object());
  // An empty label must add no line, which the HUD list of exactly three texts confirms.
  Text("Empty", "");

  const UiView view = ReadUiView(engine);
  EXPECT_EQ(Texts(view.hud), (std::vector<std::string>{"Tap anywhere to start", "Level 2", "00:42"}));
  EXPECT_EQ(view.hud[1].color, zelvorn_terminal::TerminalColor::Yellow);
  ASSERT_EQ(view.panels.size(), 1u) << "the full-screen tap area is no panel's button";
  const zelvorn_terminal::UiPanel& panel = view.panels[0];
  // The panel's first text becomes its title and is not repeated among the lines, so "3 cubes" is
  // left there alone.
  EXPECT_EQ(panel.title, "Level Complete!");
  EXPECT_EQ(panel.titleColor, zelvorn_terminal::TerminalColor::Green);
  EXPECT_EQ(Texts(panel.lines), std::vector<std::string>{"3 cubes"});
  ASSERT_EQ(panel.buttons.size(), 3u);
  EXPECT_EQ(panel.buttons[0].label, "Next");
  EXPECT_EQ(panel.buttons[0].path, "/Canvas/Win Panel/Next Button");
  EXPECT_TRUE(panel.buttons[0].enabled);
  // isOn is an optional, so this checks that a plain button has no on or off state at all, not
  // that it is off. The toggle below has to hold the value true.
  EXPECT_FALSE(panel.buttons[0].isOn);
  EXPECT_EQ(panel.buttons[1].label, "Share");
  EXPECT_FALSE(panel.buttons[1].enabled);
  EXPECT_EQ(panel.buttons[2].label, "Sound");
  EXPECT_EQ(panel.buttons[2].isOn, true);
}

TEST_F(UiViewRead, WhatTheWindowWouldNotShowIsLeftOut) {
  SceneObject& popup = Backdrop("Ad Popup");
  popup.AddComponent<engine::DisplayGroup>().opacity = 0.0f;
  LabelledButton("Watch", "Watch", popup);
  // A set "uiTransition" flag marks an element that has slid away, so its text is dropped although
  // the object is still active.
  Text("Hint", "Tap to place a cube")
      .Object()
      .AddComponent<engine::AnimationController>()
      .SetFlag("uiTransition", true);
  // The flag's name matters, not just its value: "Show" at false hides the text, while "Bounce" at
  // false leaves "Level 1" in the HUD.
  Text("Praise", "Nice!").Object().AddComponent<engine::AnimationController>().SetFlag("Show", false);
  Text("Shown Praise", "Great!").Object().AddComponent<engine::AnimationController>().SetFlag("Show", true);
  Text("Other Flag", "Level 1").Object().AddComponent<engine::AnimationController>().SetFlag("Bounce", false);
  Text("Hidden", "gone").Object().SetActive(false);
  // The two texts are placed by hand at the same spot, because Text would move the second one 90
  // further down and both would show.
  SceneObject& anchor = Element("Praise Anchor", At({0, 900}, {400, 80}));
  for (const char* praise : {"Good!", "Cool!"})  // two fast taps: the newer stands on the older
    Element(praise, At({0, 0}, {400, 80}), &anchor).AddComponent<engine::TextLabel>().SetText(praise);

  const UiView view = ReadUiView(engine);
  EXPECT_EQ(Texts(view.hud), (std::vector<std::string>{"Great!", "Level 1", "Cool!"}));
  EXPECT_TRUE(view.panels.empty()) << "a faded-out popup has nothing to press";
}

TEST_F(UiViewRead, PanelsComeBackToFrontAndLooseControlsFormOneUntitled) {
  LabelledButton("Pause", "Pause", canvas);  // straight on the canvas: no backdrop
  SceneObject& shop = Backdrop("Shop");
  LabelledButton("Buy", "Buy", shop);
  SceneObject& settings = Backdrop("Settings");
  LabelledButton("Close", "Close", settings);

  const UiView view = ReadUiView(engine);
  ASSERT_EQ(view.panels.size(), 3u);
  // A control without a backdrop still needs a panel to be listed in, and the empty title marks
  // that one.
  EXPECT_EQ(view.panels[0].title, "");
  EXPECT_EQ(view.panels[0].buttons[0].label, "Pause");
  EXPECT_EQ(view.panels[1].title, "Shop") << "without a text of its own, not its button's, its object names it";
  EXPECT_EQ(view.panels[2].title, "Settings");
  // Selection returns a pointer, so the assertion ends the test before a null one is followed. An
  // empty path falls back to a default choice, a known path picks its own button.
  ASSERT_NE(view.Selection(""), nullptr);
  EXPECT_EQ(view.Selection("")->label, "Close") << "the top-most panel's first button";
  EXPECT_EQ(view.Selection("/Canvas/Shop/Buy")->label, "Buy");
}

TEST_F(UiViewRead, HudTextsOnOneBackdropMakeOneLine) {
  SceneObject& badge = Backdrop("Magnet Indicator");
  Text("Caption", "Magnet", &badge);
  Text("Time", "00:05", &badge);
  Text("Level Label", "Level 3");
  SceneObject& other = Backdrop("Arrows Indicator");
  Text("Caption", "Arrows", &other);

  // Texts join by their backdrop, not by their height: the caption and the time are 90 apart and
  // still share a line, with two spaces between. "Level 3" has no backdrop and stays alone.
  EXPECT_EQ(Texts(ReadUiView(engine).hud), (std::vector<std::string>{"Magnet  00:05", "Level 3", "Arrows"}));
}

// The shop's stars and coins are sprites: the terminal writes what they stand for, the stars
// as one row (a lit star covering its faint slot), a coin before the text beside it.
TEST_F(UiViewRead, StarsAndCoinsReadAsGlyphsInTheirRowOrBeforeTheTextBesideThem) {
  // Alpha is what tells a lit star from a faint slot: 1 reads as "*" and 0.2 as ".".
  auto icon = [&](const std::string& name, const std::string& sprite, Vec2 at, float alpha, SceneObject& parent) {
    auto& image = Element(name, At(at, {40, 40}), &parent).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = {1, 0.8f, 0.1f, alpha};
  };
  SceneObject& entry = Backdrop("Entry");
  Text("Name", "Magnet", &entry);
  // In an arc, the middle one higher, as the win panel sets its stars.
  for (int slot = 0; slot < 3; ++slot)
    icon("Slot " + std::to_string(slot), "star", {40.0f * static_cast<float>(slot), slot == 1 ? 186.0f : 200.0f}, 0.2f,
         entry);
  // The lit stars are made right to left, so the row must be ordered by x and not by creation.
  // Slots 0 and 1 are covered and slot 2 stays faint, which gives "**.". The middle star's 14
  // units of extra height must not split the row.
  icon("Star 1", "star", {40, 186}, 1, entry);  // level 2 of 3: the second star lit ...
  icon("Star 0", "star", {0, 200}, 1, entry);   // ... and the first, drawn later than its slot
  // The coin at y 310 belongs to the price at y 300 right beside it. The note also starts at y 300
  // but lies further along, so it gets no coin.
  icon("Coin", "coin", {0, 310}, 1, entry);
  Element("Price", At({60, 300}, {200, 60}), &entry).AddComponent<engine::TextLabel>().SetText("150");
  Element("Note", At({300, 300}, {200, 100}), &entry).AddComponent<engine::TextLabel>().SetText("further off");
  icon("Picture", "portrait", {0, 500}, 1, entry);  // a sprite that stands for nothing is left out
  // The entry needs a control to count as a panel; without one its texts would go to the HUD.
  LabelledButton("Buy", "Buy", entry);
  // This sprite has a glyph of its own, "(*)" where the plain coin gives "$", and pairing with the
  // text beside it works on the bare canvas too.
  icon("Gold Coin", "coin-max", {0, 10}, 1, canvas);
  Element("Gold", At({50, 0}, {200, 60})).AddComponent<engine::TextLabel>().SetText("80");

  const UiView view = ReadUiView(engine);
  ASSERT_EQ(view.panels.size(), 1u);
  EXPECT_EQ(view.panels[0].title, "Magnet");
  EXPECT_EQ(Texts(view.panels[0].lines), (std::vector<std::string>{"**.", "$ 150", "further off"}));
  EXPECT_EQ(view.panels[0].lines[0].color, zelvorn_terminal::TerminalColor::Yellow);
  EXPECT_EQ(Texts(view.hud), (std::vector<std::string>{"(*) 80"}));
}

// A label that is just a symbol keeps it and gains the object's name without "Button", giving "?
// Help". With no label the object's name serves alone, as for "Close", while a label in words is
// left as it is.
TEST_F(UiViewRead, ControlsDrawnAsAnIconOrASymbolAreNamedInWords) {
  SceneObject& card = Backdrop("Card");
  LabelledButton("Help Button", "?", card);
  auto& gear = CountingButton("Gear Button", At({0, 0}, {100, 100}), &card);
  // The sprite takes precedence over the object's name here: the result is "Settings", not "Gear".
  gear.Object().AddComponent<engine::Image>().sprite = "icon-gear";
  CountingButton("Close Button", At({0, 0}, {100, 100}), &card).Object().AddComponent<engine::Image>();
  LabelledButton("Next Button", "Next", card);

  const UiView view = ReadUiView(engine);
  ASSERT_EQ(view.panels.size(), 1u);
  std::vector<std::string> labels;
  for (const auto& button : view.panels[0].buttons) labels.push_back(button.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"? Help", "Settings", "Close", "Next"}));
}

}  // namespace
}  // namespace uitest
