// The warning popup's countdown and spin, and the rewarded button's visibility, poll and click.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/UIButtonRewarded.h"
#include "ads/UIPopupAdsWarning.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiRect.h"
#include "tests/ads/AdsFixture.h"
#include "tests/ads/FakeProvider.h"

namespace {

// Builds the popup and the rewarded button as small scene objects and drives them with frames,
// checking label, rotation, opacity and the scheduler's count of pending jobs. Popup() hands over
// an inactive popup that Open() switches on, and Button() one whose enable has already run.
// Manager() puts a fake provider behind the ads manager, and the tests that need it call it before
// Button().
class AdWidgetsTest : public ads_test::AdsFixture {
 protected:
  UIPopupAdsWarning& Popup() {
    engine::SceneObject& object = engine.CreateObject("Popup");
    UIPopupAdsWarning& popup = object.AddComponent<UIPopupAdsWarning>();
    popup.timerText = &engine.CreateObject("Timer", &object.GetTransform()).AddComponent<engine::TextLabel>();
    popup.rotatingObject = &engine.CreateObject("Spinner", &object.GetTransform()).AddComponent<engine::UiRect>();
    object.SetActive(false);
    return popup;
  }
  UIButtonRewarded& Button() {
    engine::SceneObject& object = engine.CreateObject("Skip");
    engine::DisplayGroup& group = object.AddComponent<engine::DisplayGroup>();
    object.SetActive(false);  // fields first, then the hooks, as scene data builds it
    UIButtonRewarded& button = object.AddComponent<UIButtonRewarded>();
    button._canvasGroup = &group;
    object.SetActive(true);
    return button;
  }
  ads_test::FakeProvider& Manager() {
    // Joins the service object the fixture made, which already carries the scheduler.
    AdsManager& manager = engine.Find("/Services")->AddComponent<AdsManager>();
    manager.Initialize();
    auto fake = std::make_unique<ads_test::FakeProvider>();
    ads_test::FakeProvider& ref = *fake;
    // Must follow Initialize(), which sets up the real provider that the fake replaces here. The
    // manager owns the fake from now on, so `ref` is valid only as long as the manager keeps it.
    manager.provider = std::move(fake);
    return ref;
  }
  // Also checks at each call that the group is consistent: at full opacity it takes touches, at
  // any other opacity it does not.
  static bool Visible(const UIButtonRewarded& button) {
    const engine::DisplayGroup& group = *button._canvasGroup;
    EXPECT_EQ(group.interactable, group.opacity == 1.0f);
    EXPECT_EQ(group.blocksTouches, group.opacity == 1.0f);
    return group.opacity == 1.0f;
  }
};

// The waits become whole frames and end at about 0.95 s, 1.06 s and 2.06 s after Open(), just
// before the first step, just after it, and just after the close.
TEST_F(AdWidgetsTest, ThePopupCountsDownTwoSecondsThenClosesAndRunsTheAdCall) {
  UIPopupAdsWarning& popup = Popup();
  int calls = 0;
  popup.Open([&] { ++calls; });
  EXPECT_TRUE(popup.Object().ActiveSelf());
  EXPECT_EQ(popup.timerText->Text(), "00:02");
  Seconds(0.95f);
  EXPECT_EQ(popup.timerText->Text(), "00:02");
  Seconds(0.1f);
  EXPECT_EQ(popup.timerText->Text(), "00:01");
  EXPECT_EQ(calls, 0);
  Seconds(1.0f);
  EXPECT_FALSE(popup.Object().ActiveSelf());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(popup.timerText->Text(), "00:01") << "the label keeps its last count until the next Open";
  Seconds(3.0f);
  EXPECT_EQ(calls, 1);

  // Takes the label away to show that the countdown does not depend on it.
  popup.timerText.Reset();
  popup.Open({});  // no label, no ad call: it still closes on time
  Seconds(2.05f);
  EXPECT_FALSE(popup.Object().ActiveSelf());
  EXPECT_EQ(scheduler->PendingJobCount(), 0u);
}

// The countdown is a job of the scheduler and not of the popup, so it outlives the object. Its
// next step has to notice that the popup is gone, end, and leave the ad call unmade.
TEST_F(AdWidgetsTest, ACountdownStepOfADestroyedPopupEndsWithoutTouchingIt) {
  UIPopupAdsWarning& popup = Popup();
  bool called = false;
  popup.Open([&] { called = true; });
  popup.Object().Remove();
  Seconds(3.0f);
  EXPECT_FALSE(called);
  EXPECT_EQ(scheduler->PendingJobCount(), 0u);
}

// Clockwise is negative: 30 frames of 3 degrees give -90. After the second enable one frame gives
// -3 and not -93, so the angle starts again from zero.
TEST_F(AdWidgetsTest, TheSpinTurnsClockwiseByItsSpeedEveryFrameFromZeroAtEachEnable) {
  UIPopupAdsWarning& popup = Popup();
  popup.Object().SetActive(true);
  for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0f / 30.0f);  // 3 degrees a frame at 30 frames/s
  EXPECT_FLOAT_EQ(popup.rotatingObject->WorldRotationDegrees(), -90.0f);
  popup.Object().SetActive(false);
  popup.Object().SetActive(true);
  engine.Frame(1.0f / 30.0f);
  EXPECT_FLOAT_EQ(popup.rotatingObject->WorldRotationDegrees(), -3.0f);
}

TEST_F(AdWidgetsTest, TheButtonIsHiddenOnEnableAndShowsAtThePollAfterAnAdIsReady) {
  ads_test::FakeProvider& ads = Manager();
  UIButtonRewarded& button = Button();
  EXPECT_FALSE(Visible(button));
  Seconds(1.0f);
  EXPECT_FALSE(Visible(button));
  ads.rewardedReady = true;
  // Long enough for one more poll, which is what shows the button; readiness by itself changes
  // nothing.
  Seconds(0.34f);
  EXPECT_TRUE(Visible(button));
  EXPECT_EQ(scheduler->PendingJobCount(), 1u) << "the manager's look for remote values only: the poll has ended";
  ads.rewardedReady = false;
  Seconds(1.0f);
  EXPECT_TRUE(Visible(button)) << "once shown it stays shown";
  button.Object().SetActive(false);
  button.Object().SetActive(true);
  EXPECT_FALSE(Visible(button)) << "a new enable hides it again";
}

// The poll belongs to the scheduler too, so it has to end by itself once its button is removed.
// Only the manager's job is left.
TEST_F(AdWidgetsTest, ThePollOfADestroyedButtonEnds) {
  Manager();
  UIButtonRewarded& button = Button();
  Seconds(1.0f);
  EXPECT_EQ(scheduler->PendingJobCount(), 2u) << "the manager's look and the button's poll";
  button.Object().Remove();
  Seconds(1.0f);
  EXPECT_EQ(scheduler->PendingJobCount(), 1u);
}

// The click is handled even while the button is hidden. It is logged first and foremost as a
// click, whether or not an ad follows, and no show reaches the provider.
TEST_F(AdWidgetsTest, AClickLogsItselfAndAsksForTheRemoteChoiceEvenWithNothingReady) {
  ads_test::FakeProvider& ads = Manager();
  UIButtonRewarded& button = Button();
  button.HandleClick();
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Statbeam] caching event ad_button_clicked"), 1u);
  EXPECT_EQ(ads.asked, (std::vector<std::string>{"interstitial ready?", "rewarded ready?", "interstitial ready?"}))
      << "both asked for the choice, then the interstitial path finds nothing";
  EXPECT_TRUE(ads.calls.empty());
}

}  // namespace
