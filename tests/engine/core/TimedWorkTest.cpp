// Timed routines, deferred calls and timed removals all count scaled frame time, which a hold
// stops while the service clock runs on.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/RoutineList.h"
#include "engine/platform/Log.h"
#include "tests/engine/core/Probe.h"

using engine::Engine;
using engine::Routine;
using engine::SceneObject;

namespace {

// Logs a step on either side of each wait, so the size of `steps` tells where a single run stands:
// 1 in the timed wait, 2 while waiting for a frame, 3 when done.
class Ticker : public engine::Component {
 public:
  std::vector<std::string> steps;
  Routine Run(float wait) {
    steps.push_back("begin");
    co_await engine::Seconds(wait);
    steps.push_back("after-wait");
    co_await engine::NextFrame();
    steps.push_back("next-frame");
  }
};

class TimedWork : public ::testing::Test {
 protected:
  void SetUp() override {
    probe::Register();
    probe::Take();
  }
  Engine engine;
};

TEST_F(TimedWork, FirstStepRunsInsideStartAndWaitsCountScaledTime) {
  auto& ticker = engine.CreateObject("T").AddComponent<Ticker>();
  ticker.StartRoutine(ticker.Run(0.25f));
  EXPECT_EQ(ticker.steps, std::vector<std::string>{"begin"});
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  EXPECT_EQ(ticker.steps.size(), 1u) << "0.2 s of 0.25 s";
  // The total is now 0.3 s, past the 0.25 s asked for. The routine resumes once and stops again at
  // its frame wait, so "after-wait" is the last step and "next-frame" is not there yet.
  engine.Frame(0.1f);
  EXPECT_EQ(ticker.steps.back(), "after-wait");
  engine.Frame(0.0f);
  EXPECT_EQ(ticker.steps.back(), "next-frame") << "a frame wait needs a frame, not time";
}

TEST_F(TimedWork, TimeScaleZeroHoldsPositiveWaits) {
  auto& ticker = engine.CreateObject("T").AddComponent<Ticker>();
  ticker.StartRoutine(ticker.Run(0.01f));
  engine.GetTime().SetScale(0.0f);
  // These frames bring 100 s of unscaled time against a wait of 0.01 s, so a routine that counted
  // unscaled time would resume in the first of them.
  for (int i = 0; i < 100; ++i) engine.Frame(1.0f);
  EXPECT_EQ(ticker.steps.size(), 1u);
  EXPECT_EQ(engine.GetTime().Delta(), 0.0f);
  engine.GetTime().SetScale(2.0f);
  engine.Frame(0.005f);
  EXPECT_EQ(ticker.steps.back(), "after-wait") << "0.005 s at scale 2 is 0.01 s";
}

TEST_F(TimedWork, ZeroWaitResumesInTheNextFrameNotTheSameOne) {
  auto& ticker = engine.CreateObject("T").AddComponent<Ticker>();
  ticker.StartRoutine(ticker.Run(0.0f));
  EXPECT_EQ(ticker.steps.size(), 1u);
  engine.Frame(0.0f);
  EXPECT_EQ(ticker.steps.back(), "after-wait");
}

TEST_F(TimedWork, DeactivatingOrRemovingStopsRoutines) {
  SceneObject& object = engine.CreateObject("T");
  auto& ticker = object.AddComponent<Ticker>();
  ticker.StartRoutine(ticker.Run(0.1f));
  // No frame runs between the two calls, so the deactivation itself has to end the routine; a
  // check made only once per frame would find the object active and miss it.
  object.SetActive(false);
  object.SetActive(true);
  engine.Frame(1.0f);
  EXPECT_EQ(ticker.steps.size(), 1u) << "a stopped routine does not come back on reactivation";
  EXPECT_EQ(engine.Routines().Count(), 0u);

  ticker.StartRoutine(ticker.Run(0.1f));
  object.Remove();
  engine.Frame(1.0f);
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(TimedWork, RoutineOnInactiveObjectDoesNotStart) {
  SceneObject& object = engine.CreateObject("T");
  auto& ticker = object.AddComponent<Ticker>();
  object.SetActive(false);
  // Not even "begin" is logged, although the first step of a routine on an active object runs
  // inside this call.
  ticker.StartRoutine(ticker.Run(0.1f));
  EXPECT_TRUE(ticker.steps.empty());
}

// Counts how far a routine gets after it switches off its own object. The step in StartRoutine
// makes 1, and the first frame makes 2 and then 3, because SetActive returns into the running
// body. The coroutine's state must therefore outlive that call and may go only once the body
// reaches its next wait.
class SelfStopper : public engine::Component {
 public:
  int steps = 0;
  Routine Run() {
    ++steps;
    co_await engine::NextFrame();
    ++steps;
    Object().SetActive(false);  // ends this very routine while it runs
    ++steps;
    co_await engine::NextFrame();
    ++steps;
  }
};

TEST_F(TimedWork, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
  auto& stopper = engine.CreateObject("S").AddComponent<SelfStopper>();
  stopper.StartRoutine(stopper.Run());
  engine.Frame(0.1f);
  // Gives a routine that had wrongly survived the chance to take its fourth step.
  engine.Frame(0.1f);
  EXPECT_EQ(stopper.steps, 3);
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(TimedWork, DeferredCallsRunAfterScaledDelayWhileTheComponentExistsByNameOrDirectly) {
  // One way to schedule Ping. The lambdas below capture nothing, so they convert to plain function
  // pointers.
  struct Form {
    const char* what;
    void (*schedule)(probe::Probe& p, float delay);
  };
  const Form forms[] = {
      {"by name", [](probe::Probe& p, float delay) { p.CallLater("Ping", delay); }},
      {"direct", [](probe::Probe& p, float delay) { p.CallLater(&probe::Probe::Ping, delay); }},
  };
  for (const Form& form : forms) {
    engine.GetTime().SetScale(1.0f);
    SceneObject& object = engine.CreateObject("P");
    auto& p = object.AddComponent<probe::Probe>();
    // The call is due after 0.2 s of scaled time: the first frame brings 0.1 s, the 5 s frame at
    // scale 0 adds nothing, and the last 0.1 s completes it while the object is inactive.
    form.schedule(p, 0.2f);
    engine.Frame(0.1f);
    EXPECT_EQ(p.pings, 0) << form.what;
    engine.GetTime().SetScale(0.0f);
    engine.Frame(5.0f);
    EXPECT_EQ(p.pings, 0) << form.what << ": time scale 0 holds deferred calls too";
    engine.GetTime().SetScale(1.0f);
    object.SetActive(false);
    engine.Frame(0.1f);
    EXPECT_EQ(p.pings, 1) << form.what << ": deactivation does not cancel a deferred call";

    // The delay of 0.1 s runs out within the same 0.5 s frame that carries out the removal. After
    // that frame `p` dangles, so `pings` can no longer be read.
    form.schedule(p, 0.1f);
    object.Remove();
    engine.Frame(0.5f);
    engine.Frame(0.5f);  // the component is gone: nothing runs, nothing crashes (ASan would tell)
  }
}

TEST_F(TimedWork, UnknownDeferredOperationIsAnErrorLine) {
  // Capture starts before the call is scheduled, so the line is counted whether it is logged then
  // or in the frame.
  engine::LogCapture capture;
  auto& p = engine.CreateObject("P").AddComponent<probe::Probe>();
  p.CallLater("Pong", 0.0f);
  engine.Frame(0.1f);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error, "no operation \"Pong\" on /P (Probe)"), 1u);
}

TEST_F(TimedWork, TimedRemoval) {
  SceneObject& object = engine.CreateObject("Fx");
  engine::Ref<SceneObject> ref(object);
  // After 0.2 s the object must still be there; after 0.4 s the 0.3 s have passed.
  engine.RemoveAfter(object, 0.3f);
  engine.Frame(0.2f);
  EXPECT_TRUE(ref.Exists());
  engine.Frame(0.2f);
  EXPECT_FALSE(ref.Exists());
}

TEST_F(TimedWork, FrameTimeIsScaled) {
  engine.GetTime().SetScale(0.5f);
  engine.Frame(0.1f);
  EXPECT_FLOAT_EQ(engine.GetTime().Delta(), 0.05f);
  EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDelta(), 0.1f);
  EXPECT_DOUBLE_EQ(engine.GetTime().Now(), 0.05f);
}

TEST_F(TimedWork, AHoldStopsGameTimeAndInputFromTheNextFrameWhileTheServiceClockRunsOn) {
  std::vector<std::string> trace;
  engine.GetTrace().SetSink([&](const std::string& line) { trace.push_back(line); });
  auto& ticker = engine.CreateObject("T").AddComponent<Ticker>();
  ticker.StartRoutine(ticker.Run(0.25f));
  auto& probeObject = engine.CreateObject("P").AddComponent<probe::Probe>();
  probeObject.CallLater(&probe::Probe::Ping, 0.25f);
  engine::Time& time = engine.GetTime();
  // This frame counts 0.1 s towards both 0.25 s waits before any hold is set.
  engine.Frame(0.1f);
  // Holds are kept by name, and game time stands still until the last name is released.
  time.SetHold("ad", true);
  time.SetHold("warning", true);
  time.SetHold("ad", true);  // twice counts once
  EXPECT_FALSE(time.Held()) << "not before the next frame";
  for (int i = 0; i < 10; ++i) {
    // The key is queued afresh for each frame and is lost with it: a press made during a hold is
    // not saved up for later.
    engine.PendingInput().keysDown.push_back("space");
    engine.Frame(0.1f);
    EXPECT_FALSE(engine.GetInput().KeyWentDown("space"));
  }
  EXPECT_TRUE(time.Held());
  EXPECT_EQ(time.Delta(), 0.0f);
  EXPECT_FLOAT_EQ(time.ServiceDelta(), 0.1f);
  EXPECT_NEAR(time.Now(), 0.1, 1e-6);
  // One free frame and ten held ones make 11 * 0.1 = 1.1 s, while game time stays at the 0.1 s of
  // the free one.
  EXPECT_NEAR(time.ServiceNow(), 1.1, 1e-6);
  EXPECT_EQ(ticker.steps.size(), 1u) << "the routine waits";
  EXPECT_EQ(probeObject.pings, 0) << "so does the deferred call";
  time.SetHold("ad", false);
  engine.PendingInput().keysDown.push_back("space");
  engine.Frame(0.1f);
  EXPECT_TRUE(time.Held()) << "\"warning\" still holds";
  // The release counts from the next frame, which brings game time to 0.2 s, still short of 0.25
  // s. Only the frame after that, at 0.3 s, lets the routine and the deferred call go on.
  time.SetHold("warning", false);
  engine.PendingInput().keysDown.push_back("space");
  engine.Frame(0.1f);
  EXPECT_TRUE(engine.GetInput().KeyWentDown("space"));
  EXPECT_NEAR(time.Now(), 0.2, 1e-6);
  engine.Frame(0.1f);
  EXPECT_EQ(ticker.steps.back(), "after-wait") << "0.1 + 0.2 s of game time, with 1.1 s held between";
  EXPECT_EQ(probeObject.pings, 1);
  int held = 0, released = 0, dropped = 0;
  // The trace reports the hold as a whole and not by name, so two overlapping names give one line
  // at the start and one at the end. Dropped input gives a line for each held frame, 10 + 1 = 11.
  for (const std::string& line : trace) {
    held += line.find(R"("event":"game_time","held":true)") != std::string::npos;
    released += line.find(R"("event":"game_time","held":false)") != std::string::npos;
    dropped += line.find(R"("event":"input_held","taps":0,"keys":1,"clicks":0)") != std::string::npos;
  }
  EXPECT_EQ(held, 1);
  EXPECT_EQ(released, 1);
  EXPECT_EQ(dropped, 11) << "every held frame's key, the one where only \"warning\" held included";
}

}  // namespace
