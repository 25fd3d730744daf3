// Taps and clicks: who gets them, what display groups do to them, toggles and their change event.
#include "engine/platform/Log.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

TEST_F(UiFixture, ATapReachesTheTopMostControlUnderIt) {
  // Covers the whole screen as the first sibling, so it lies behind everything else and gets a tap
  // that no other control takes.
  CountingButton("Back", FullScreen());
  SceneObject& earlier = Element("Earlier", At({0, 0}, {500, 500}));
  CountingButton("EarlierChild", At({0, 0}, {500, 500}), &earlier);
  CountingButton("Later", At({250, 250}, {500, 500}));
  // Placed from its parent's corner at 250, this covers 250 to 350 on both axes. The tap at 260
  // therefore hits it, while the one at 400 passes it and lands on Later.
  CountingButton("LaterChild", At({0, 0}, {100, 100}), canvas.FindChild("Later"));

  TapAt({100, 100});   // the earlier sibling's child only
  TapAt({400, 400});   // a later sibling draws over an earlier one's child
  TapAt({260, 260});   // a child draws over its parent
  TapAt({900, 1800});  // only the back
  EXPECT_EQ(clicks, (Strings{"EarlierChild", "Later", "LaterChild", "Back"}));
}

TEST_F(UiFixture, ATapOnAPartOfAControlClicksTheControl) {
  auto& button = CountingButton("Button", At({0, 0}, {400, 200}));
  // The icon covers 10 to 60 on both axes and has no control of its own, so a tap it catches is
  // passed up to the button above it.
  Element("Icon", At({10, 10}, {50, 50}), &button.Object()).AddComponent<engine::Image>();
  Element("Caption", FullScreen(), &button.Object()).AddComponent<engine::TextLabel>();
  TapAt({20, 20});    // on the icon, an image that catches the tap for its button
  TapAt({300, 100});  // on the caption, which catches nothing
  EXPECT_EQ(clicks, (Strings{"Button", "Button"}));
}

TEST_F(UiFixture, AnImageInFrontSwallowsTapsUnlessItLetsThemThrough) {
  CountingButton("Back", FullScreen());
  // Created after Back, so it lies in front, and an image blocks touches unless told otherwise.
  // The first tap ends here although the image has nothing to click.
  auto& cover = Element("Cover", FullScreen()).AddComponent<engine::Image>();
  TapAt({500, 500});
  EXPECT_TRUE(clicks.empty());
  cover.blocksTouches = false;
  TapAt({500, 500});
  EXPECT_EQ(clicks, Strings{"Back"});
}

TEST_F(UiFixture, InactiveAndDisabledControlsCatchNothing) {
  CountingButton("Back", FullScreen());
  // This button and the next lie in front of Back. They must not swallow the tap either, or Back
  // would get no click.
  CountingButton("Hidden", FullScreen()).Object().SetActive(false);
  CountingButton("Disabled", FullScreen()).SetEnabled(false);
  TapAt({500, 500});
  EXPECT_EQ(clicks, Strings{"Back"});
}

TEST_F(UiFixture, ATapThatReachesNothingIsRecordedAsMissed) {
  CountingButton("Corner", At({0, 0}, {100, 100}));
  // Tap takes fractions of the screen, and the trace repeats them as given. On the reference
  // screen this is (540, 480), well outside the 100 px corner button.
  ui().Tap({0.5f, 0.25f});
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(trace, Strings{R"({"frame":0,"event":"tap_missed","x":0.5,"y":0.25})"});
}

TEST_F(UiFixture, TapsOfAFrameAreTakenInTheInputPhaseAndLandingsAreTraced) {
  CountingButton("Play", At({0, 0}, {540, 960}));
  // Taps queued here wait for the next frame. The first is (270, 480) in reference px, inside the
  // button of 540 x 960; the second is (810, 1440), outside it.
  engine.PendingInput().taps = {{0.25f, 0.25f}, {0.75f, 0.75f}};
  engine.Frame(1 / 60.0f);
  EXPECT_EQ(clicks, Strings{"Play"});
  // The frame number is already 1 when the input is handled, and the two lines keep the order of
  // the queued taps.
  EXPECT_EQ(trace, (Strings{R"({"frame":1,"event":"ui_click","object":"/Canvas/Play"})",
                            R"({"frame":1,"event":"tap_missed","x":0.75,"y":0.75})"}));
}

// A full-screen back button, and in front of it a panel with a display group over an image and
// a button of its own.
class GroupInFront : public UiFixture {
 protected:
  // The panel is created after Back and so covers it. PanelButton takes up just the top left 200
  // px, which leaves (100, 100) on the button and (500, 500) on the bare image.
  GroupInFront() {
    CountingButton("Back", FullScreen());
    SceneObject& panel = Element("Panel", FullScreen());
    panel.AddComponent<engine::Image>();
    CountingButton("PanelButton", At({0, 0}, {200, 200}), &panel);
    group = &panel.AddComponent<engine::DisplayGroup>();
  }
  // Filled in by the constructor, so the tests can change the group's settings before they tap.
  engine::DisplayGroup* group = nullptr;
};

TEST_F(GroupInFront, AHiddenGroupLetsTapsThroughToWhatIsBehind) {
  group->opacity = 0;
  group->interactable = false;
  // Turning this off opens the whole panel to taps, its image and its button included: the tap at
  // (100, 100) goes past PanelButton to Back.
  group->blocksTouches = false;
  TapAt({500, 500});
  TapAt({100, 100});
  EXPECT_EQ(clicks, (Strings{"Back", "Back"}));
}

TEST_F(GroupInFront, AGroupThatBlocksTouchesSwallowsThemWhenNotInteractable) {
  // Zero opacity alone does not let taps through. blocksTouches keeps its default here, so the
  // image and the button still stop both taps, and neither Back nor PanelButton is clicked.
  group->opacity = 0;
  group->interactable = false;
  TapAt({500, 500});
  TapAt({100, 100});
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(trace.empty()) << "swallowed taps are not missed ones";
}

TEST_F(GroupInFront, AnInteractableGroupPassesClicksToItsButtons) {
  TapAt({100, 100});
  EXPECT_EQ(clicks, Strings{"PanelButton"});
}

TEST_F(GroupInFront, AGroupHigherUpAppliesToo) {
  // The panel's own group stays interactable, so the group on the canvas is what stops the click:
  // one such group anywhere above a control is enough.
  canvas.AddComponent<engine::DisplayGroup>().interactable = false;
  TapAt({100, 100});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFixture, AClickByPathClicksTheControlDirectly) {
  CountingButton("Back", FullScreen());
  CountingButton("Front", FullScreen());
  // Front covers Back completely, so a tap could not reach Back. A click by path skips the search
  // by position and goes to the named object.
  ui().ClickPath("/Canvas/Back");
  EXPECT_EQ(clicks, Strings{"Back"});
  EXPECT_EQ(trace, Strings{R"({"frame":0,"event":"ui_click","object":"/Canvas/Back"})"});
}

// One click by path that must be refused: name becomes part of the test's name, path is what is
// clicked, and error is the full text of the expected log line.
struct RefusedClick {
  const char* name;
  const char* path;
  const char* error;
};

// GoogleTest finds this by the argument's namespace and uses it to print the parameter in place of
// its raw bytes.
void PrintTo(const RefusedClick& c, std::ostream* os) { *os << c.name; }

class RefusedClicks : public UiFixture, public ::testing::WithParamInterface<RefusedClick> {};

// Every case builds the same four objects and differs only in the path it clicks.
TEST_P(RefusedClicks, NameThePathAndClickNothing) {
  CountingButton("Off", FullScreen()).interactable = false;
  // The button itself stays interactable; the group on the same object is what refuses the click.
  CountingButton("Grouped", FullScreen()).Object().AddComponent<engine::DisplayGroup>().interactable = false;
  CountingButton("Hidden", FullScreen()).Object().SetActive(false);
  Element("Picture", FullScreen()).AddComponent<engine::Image>();
  trace.clear();
  // Starts after the setup, so the captured lines come from the click alone.
  engine::LogCapture log;
  ui().ClickPath(GetParam().path);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(trace.empty());
  // Comparing the whole list also fails on a second line or another log level.
  EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{engine::LogLevel::Error, GetParam().error}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedClicks,
    ::testing::Values(
        RefusedClick{"NoSuchObject", "/Canvas/Nothing", "UI click on /Canvas/Nothing: no button or toggle there"},
        RefusedClick{"NoControl", "/Canvas/Picture", "UI click on /Canvas/Picture: no button or toggle there"},
        RefusedClick{"Inactive", "/Canvas/Hidden", "UI click on /Canvas/Hidden: the control is not active"},
        RefusedClick{"NotInteractable", "/Canvas/Off", "UI click on /Canvas/Off: the control is not interactable"},
        RefusedClick{"GroupNotInteractable", "/Canvas/Grouped",
                     "UI click on /Canvas/Grouped: the control is not interactable"}),
    [](const auto& info) { return std::string(info.param.name); });

class ToggleEvents : public UiFixture {
 protected:
  ToggleEvents() {
    // Records the state at the moment of the event, so the toggle must have taken its new value
    // before the listeners run.
    toggle.onValueChanged.AddListener([this] { changes.push_back(toggle.IsOn()); });
  }
  // The base fixture is complete by now, so Element can be used here, and the reference is bound
  // before the constructor body adds its listener.
  engine::Toggle& toggle = Element("Toggle", At({0, 0}, {200, 200})).AddComponent<engine::Toggle>();
  std::vector<bool> changes;  // the state seen by each change event
};

TEST_F(ToggleEvents, SettingByCodeRaisesTheEventOnlyOnAChange) {
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  toggle.SetIsOn(false);
  toggle.SetIsOn(false);
  // The toggle starts off, so the first and third calls change it, and the two repeats raise
  // nothing.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleEvents, TapsAndClicksByPathFlipIt) {
  // The tap turns it on and the click by path turns it off again. Both routes leave the same kind
  // of trace line.
  TapAt({100, 100});
  ui().ClickPath("/Canvas/Toggle");
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  EXPECT_EQ(trace, (Strings{R"({"frame":0,"event":"ui_click","object":"/Canvas/Toggle"})",
                            R"({"frame":0,"event":"ui_click","object":"/Canvas/Toggle"})"}));
}

TEST_F(ToggleEvents, ANonInteractableToggleIgnoresTapsButNotCode) {
  toggle.interactable = false;
  TapAt({100, 100});
  toggle.SetIsOn(true);
  EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace uitest
