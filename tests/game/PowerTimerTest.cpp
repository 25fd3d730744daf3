// The shop's power timers, frame by frame: the countdown label, the end one frame after the time
// is up, restarts, and the subscription to the pickups that lasts only while the shop is enabled.
#include <gtest/gtest.h>

#include "game/Power.h"
#include "tests/game/EconomyStage.h"

namespace {

// The indicator of shop entry 0, the entry this fixture listens to. Its countdown text sits in the
// child "/Time".
const std::string kIndicator = "/Canvas/Power Indicators/Magnet Indicator";

// What the player would see after one frame. The label is recorded even when the indicator is
// hidden, so the text means something only together with shown.
struct Frame {
  std::string label;
  bool shown;
};

// Runs frames until the indicator has been hidden for one frame (at most `limit`).
std::vector<Frame> RunToEnd(EconomyStage& stage, int limit = 400) {
  // Element i holds the state after frame i + 1. The hidden frame is stored too, so the size
  // counts the frame in which the power ended. If the indicator never hides, the loop stops at the
  // limit and the size checks fail instead of the test hanging.
  std::vector<Frame> frames;
  for (int i = 0; i < limit; ++i) {
    stage.Frames(1);
    frames.push_back({stage.Label(kIndicator + "/Time"), stage.Find(kIndicator).ActiveSelf()});
    if (!frames.back().shown) break;
  }
  return frames;
}

// Hidden frames are left out because the label may still hold its last text after the indicator is
// gone, which would count 00:00 twice.
int CountLabel(const std::vector<Frame>& frames, const std::string& text) {
  return static_cast<int>(
      std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.shown && f.label == text; }));
}

class PowerTimer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.Load());
    // The hooks belong to entries that come from the scene, so they can be attached only after
    // Load. Both counters follow entry 0 alone; starting another entry leaves them unchanged.
    stage.shop->powerUpgrades[0].onPowerStart.AddListener([this] { ++starts; });
    stage.shop->powerUpgrades[0].onPowerEnd.AddListener([this] { ++ends; });
    stage.Frames(1);  // the shop's first frame hides the indicators
  }
  EconomyStage stage;
  int starts = 0, ends = 0;
};

TEST_F(PowerTimer, TwoSecondPowerCountsDownFrameByFrameAndEndsTheFrameAfterZero) {
  EXPECT_FALSE(stage.Find(kIndicator).ActiveSelf());
  // The text from before the start is kept for comparison, so the test need not know what the
  // scene or the first frame put there.
  const std::string before = stage.Label(kIndicator + "/Time");
  stage.shop->TriggerPower(0, 2);
  EXPECT_TRUE(stage.Find(kIndicator).ActiveSelf());
  EXPECT_EQ(stage.Label(kIndicator + "/Time"), before) << "the start itself writes no label";
  EXPECT_EQ(starts, 1);

  const std::vector<Frame> frames = RunToEnd(stage);
  // Stops here if there are too few samples, since frames.front() and frames[last - 1] below would
  // otherwise read outside the vector.
  ASSERT_GE(frames.size(), 3u);
  // 1/60 s frames: 2 - k/60 left after frame k. More than 1 s left shows 00:02, the last second
  // 00:01, and 00:00 only in the frame in which the time reaches zero or below.
  EXPECT_EQ(frames.front().label, "00:02");
  // Exactly 1 s is left after frame 60, so float rounding of the repeated subtraction decides
  // whether that frame shows 00:02 or 00:01. The tolerance of one covers this, and the same drift
  // around zero explains the one on the total below.
  EXPECT_NEAR(CountLabel(frames, "00:02"), 60, 1);
  EXPECT_NEAR(CountLabel(frames, "00:01"), 60, 1);
  EXPECT_EQ(CountLabel(frames, "00:00"), 1);
  const size_t last = frames.size() - 1;
  EXPECT_FALSE(frames[last].shown) << "the indicator goes with the end";
  EXPECT_EQ(frames[last - 1].label, "00:00") << "the end follows the 00:00 frame";
  EXPECT_NEAR(static_cast<double>(frames.size()), 122.0, 1.0);
  EXPECT_EQ(ends, 1);
  // Half a second more, in which an entry that stayed active after its end would raise the end
  // hook again.
  stage.Frames(30);
  EXPECT_EQ(ends, 1) << "ended once";
  EXPECT_FALSE(stage.shop->powerUpgrades[0].powerActive);
}

// After 90 frames 0.5 s is left, which still shows 00:01. The second start sets 2.0 s; adding
// would give 2.5. The replaced run raises no end hook of its own, hence two starts but one end.
TEST_F(PowerTimer, SecondStartWhileRunningRestartsWithTheFullTimeAndEndsOnce) {
  stage.shop->TriggerPower(0, 2);
  stage.Frames(90);
  EXPECT_EQ(stage.Label(kIndicator + "/Time"), "00:01");
  stage.shop->TriggerPower(0, 2);
  EXPECT_EQ(stage.shop->powerUpgrades[0].timeRemaining, 2.0f) << "replaced, not added to";
  const std::vector<Frame> frames = RunToEnd(stage);
  EXPECT_EQ(frames.front().label, "00:02") << "the countdown jumps back";
  EXPECT_NEAR(static_cast<double>(frames.size()), 122.0, 1.0) << "the full time again from the restart";
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(ends, 1);
}

TEST_F(PowerTimer, PickupStartsItsEntryForTheUpgradedDurationAndReturnsTheLevel) {
  // Both fields are written by hand and no purchase recalculates them, so the 9 s reported below
  // must come from timeDS as it stands and the answer 2 from upgradeLevel.
  stage.shop->powerUpgrades[1].upgradeLevel = 2;
  stage.shop->powerUpgrades[1].timeDS = 9;
  engine::SceneObject& pickup = stage.Find("/Level Holder/economy-corridor/Power Multiplier");
  pickup.GetComponent<Zelvorn::Power>()->TriggerPower();
  const auto started = stage.Events("power_start");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0]["index"], 1);
  EXPECT_EQ(started[0]["duration"], 9.0);
  EXPECT_EQ(stage.shop->powerUpgrades[1].timeRemaining, 9.0f);
  EXPECT_EQ(Zelvorn::Power::onPowerPickedUp.size(), 1u);
  // Calls the shop's callback directly, without a pickup. The events were copied into started
  // earlier, so anything this call starts cannot disturb the count above.
  EXPECT_EQ(Zelvorn::Power::onPowerPickedUp[0].call(1), 2) << "the callback answers with the entry's level";
}

TEST_F(PowerTimer, DisabledShopIsNotSubscribedAndItsTimersStand) {
  stage.shop->TriggerPower(0, 2);
  stage.Frames(10);
  stage.shop->SetEnabled(false);
  EXPECT_TRUE(Zelvorn::Power::onPowerPickedUp.empty());
  // About 1.83 s is left after ten frames. The 200 frames that follow last over 3 s, enough to end
  // a timer that was still running.
  const float left = stage.shop->powerUpgrades[0].timeRemaining;
  stage.Frames(200);
  EXPECT_EQ(stage.shop->powerUpgrades[0].timeRemaining, left) << "a disabled shop's timers do not advance";
  EXPECT_EQ(ends, 0);

  // With the subscriber list empty, collecting this pickup reaches no shop, so the single
  // power_start is the one from TriggerPower at the top.
  stage.Find("/Level Holder/economy-corridor/Power Multiplier").GetComponent<Zelvorn::Power>()->TriggerPower();
  EXPECT_EQ(stage.Events("power_start").size(), 1u) << "only the direct start; the pickup started nothing";
  stage.shop->SetEnabled(true);
  EXPECT_EQ(Zelvorn::Power::onPowerPickedUp.size(), 1u) << "subscribed again, once";
}

}  // namespace
