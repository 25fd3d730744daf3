// The loading screen's runs, the panel flipper and the tutorial's stored state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "presentation/LoadingScreen.h"
#include "presentation/OpenClosePanel.h"
#include "presentation/TutorialManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// One frame is 1/16 s, so 0.25 s takes 4 frames, 0.375 s takes 6 and half a second takes 8.
constexpr float kFrame = 0.0625f;  // durations below are whole frames, exact in binary

// The moments (scaled time at the end of a frame) at which the screen went up and down and the
// hook fired, over a loading screen built in code.
class Loading : public ::testing::Test {
 protected:
  // The screen starts hidden so that going up on the first frame counts as a change. The hook's
  // listener notes the time from inside the frame that fires it.
  Loading() {
    screen.SetActive(false);
    loading.loadingScreenObject = &screen;
    loading.OnClosedPanel.AddListener([this] { fired.push_back(Now()); });
  }
  double Now() { return engine.GetTime().Now(); }
  // The flag is compared across each engine frame, so a change made between frames, such as a
  // direct OpenLoadingScreen call, leaves no entry in shown.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      const bool before = screen.ActiveSelf();
      engine.Frame(kFrame);
      if (screen.ActiveSelf() != before) (before ? hidden : shown).push_back(Now());
    }
  }
  // The size check returns early, which keeps the loop from indexing past the shorter list. The
  // tolerance is far below one frame, so an event a single frame off fails.
  void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << what << " " << i;
  }
  // Declared first because the references below are initialised from it, in declaration order.
  engine::Engine engine;
  engine::SceneObject& screen = engine.CreateObject("Loading Screen");
  Zelvorn::LoadingScreen& loading = engine.CreateObject("Loader").AddComponent<Zelvorn::LoadingScreen>();
  std::vector<double> shown, hidden, fired;
};

TEST_F(Loading, EnableOnStartShowsTheScreenForItsDurationAndFiresHalfASecondLater) {
  loading.enableOnStart = true;
  loading.duration = 0.25f;
  Frames(1);
  // The run begins in the first frame, so times count from that frame's end: hidden 4 frames
  // later, fired 12 frames later, well within the 30 played.
  const double start = Now();
  Frames(30);
  ExpectNear(shown, {start}, "shown");
  ExpectNear(hidden, {start + 0.25}, "hidden");
  ExpectNear(fired, {start + 0.75}, "fired");
}

TEST_F(Loading, WithoutEnableOnStartNothingRunsUntilOpened) {
  Frames(60);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(fired.empty());
}

TEST_F(Loading, DurationZeroHidesTheScreenOnTheNextFrame) {
  loading.duration = 0.0f;
  Frames(1);
  loading.OpenLoadingScreen();
  // The screen is up as soon as the call returns, without a frame in between.
  EXPECT_TRUE(screen.ActiveSelf());
  const double start = Now();
  Frames(20);
  ExpectNear(hidden, {start + kFrame}, "hidden");
  ExpectNear(fired, {start + kFrame + 0.5}, "fired");
}

// Two runs keep their own schedules: the first run hides the screen while the second still
// means it to be up, and each fires the hook once.
TEST_F(Loading, OverlappingRunsShowHideAndFireOnTheirOwnSchedules) {
  loading.enableOnStart = true;
  loading.duration = 0.375f;
  Frames(1);
  const double first = Now();
  Frames(4);
  loading.OpenLoadingScreen();
  // The second run starts 4 frames, 0.25 s, after the first. The first hides the screen at 0.375
  // s; the second's own hide falls at 0.625 s and changes nothing, so hidden gets one entry. The
  // hooks fire at 0.875 s and 1.125 s.
  const double second = Now();
  Frames(40);
  ExpectNear(hidden, {first + 0.375}, "the first run hides it; the second finds it hidden already");
  ExpectNear(fired, {first + 0.875, second + 0.875}, "fired");
  EXPECT_FALSE(screen.ActiveSelf());
}

class Panels : public ::testing::Test {
 protected:
  engine::Engine engine;
};

TEST_F(Panels, EachClickFlipsEveryPanelsOwnFlag) {
  engine::SceneObject& shown = engine.CreateObject("Settings");
  engine::SceneObject& parent = engine.CreateObject("Hidden Parent");
  engine::SceneObject& hidden = engine.CreateObject("Tutorial", &parent.GetTransform());
  hidden.SetActive(false);
  parent.SetActive(false);  // the panel's own flag counts, not what its parents make of it
  engine::SceneObject& gear = engine.CreateObject("Gear");
  auto& button = gear.AddComponent<engine::Button>();
  gear.AddComponent<Zelvorn::OpenClosePanel>().UIpanel = {&shown, &hidden};
  button.Click();
  EXPECT_FALSE(shown.ActiveSelf());
  EXPECT_TRUE(hidden.ActiveSelf());
  button.Click();
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_FALSE(hidden.ActiveSelf());
}

TEST_F(Panels, AnEmptyListOrAGonePanelIsNoFault) {
  const engine::LogCapture log;
  engine::SceneObject& gear = engine.CreateObject("Gear");
  auto& button = gear.AddComponent<engine::Button>();
  auto& flipper = gear.AddComponent<Zelvorn::OpenClosePanel>();
  // The list is still empty here and is filled only afterwards, so the second click also shows
  // that it is read at click time.
  button.Click();
  engine::SceneObject& gone = engine.CreateObject("Gone");
  engine::SceneObject& kept = engine.CreateObject("Kept");
  flipper.UIpanel = {&gone, &kept};
  gone.Remove();
  engine.Frame(0.1f);
  button.Click();
  EXPECT_FALSE(kept.ActiveSelf()) << "the panels still there flip past a gone one";
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

// The tutorial across runs: each run is a fresh engine on the same data folder.
class Tutorial : public ::testing::Test {
 protected:
  // The members are built before the constructor body runs, which then sets the scene's values
  // before the first frame and refreshes the panel after it.
  struct Run {
    explicit Run(const std::filesystem::path& data, int32_t sceneState) : engine(engine::EngineSettings{{}, data, {}}) {
      manager.panel = &panel;
      manager.state = sceneState;
      panel.SetActive(false);
      engine.Frame(0.1f);
      manager.RefreshTutorialPanel();
    }
    engine::Engine engine;
    engine::SceneObject& panel = engine.CreateObject("Tutorial Panel");
    engine::SceneObject& holder = engine.CreateObject("Tutorial");
    Zelvorn::TutorialManager& manager = holder.AddComponent<Zelvorn::TutorialManager>();
  };
  engine::test::TempFolder data;
};

TEST_F(Tutorial, AFirstRunShowsThePanelAndAFinishedTutorialStaysFinished) {
  {
    // The inner scope destroys the first engine before the second opens the same folder. The later
    // run's scene value is 0, so its 1 can only come from storage.
    Run first(data.Path(), 0);
    EXPECT_TRUE(first.panel.ActiveSelf());
    EXPECT_FALSE(first.engine.StoredPreferences().HasKey("state")) << "nothing stored before it is finished";
    first.manager.FinishTutorial();
    EXPECT_FALSE(first.holder.ActiveSelf());
    EXPECT_EQ(first.manager.state, 1);
    EXPECT_EQ(first.engine.StoredPreferences().GetInt("state"), 1);
  }
  Run later(data.Path(), 0);
  EXPECT_EQ(later.manager.state, 1);
  EXPECT_FALSE(later.panel.ActiveSelf());
}

TEST_F(Tutorial, StoredValuesOtherThanOneCountAsUnfinished) {
  struct Case {
    const char* what;
    // Empty means the key is absent, in which case the scene's value decides; a stored 0 is a
    // value and overrides a scene value of 1.
    std::optional<int32_t> stored;
    int32_t sceneState;
    bool panelShown;
  };
  const Case cases[] = {
      {"stored 2", 2, 1, true},
      {"stored 0 over a finished scene value", 0, 1, true},
      {"nothing stored, scene says finished", std::nullopt, 1, false},
      {"nothing stored, scene says 5", std::nullopt, 5, true},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps one case's stored value from reaching the next.
    engine::test::TempFolder folder;
    // The temporary store is gone at the end of this statement, before the run's engine opens the
    // folder.
    if (c.stored) engine::Preferences::Open(folder / "prefs.sqlite3").SetInt("state", *c.stored);
    Run run(folder.Path(), c.sceneState);
    EXPECT_EQ(run.panel.ActiveSelf(), c.panelShown) << c.what;
  }
}

}  // namespace
