#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "services/MainThreadScheduler.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

class SchedulerTest : public ::testing::Test {
 protected:
  engine::test::TempFolder data;
  engine::Engine engine{engine::EngineSettings{{}, data.Path(), {}}};
  MainThreadScheduler& scheduler = engine.CreateObject("Services").AddComponent<MainThreadScheduler>();
  std::vector<std::string> ran;
  int frame = 0;

  // An action that records its name and the frame it ran in.
  std::function<void()> Record(const std::string& name) {
    // The frame number is read when the action runs, not when it is recorded. The captured fixture
    // pointer stays valid because the engine is a member of the same fixture.
    return [this, name] { ran.push_back(name + "@" + std::to_string(frame)); };
  }
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
      // Counted up before the engine runs, so jobs of the first pass see frame 1.
      ++frame;
      engine.Frame(seconds);
    }
  }
};

TEST_F(SchedulerTest, AJobRunsInTheFirstPassWhoseFrameTimesReachItsDelay) {
  struct Case {
    float delay;
    float frameTime;
    int expectedFrame;
  };
  // With delay 1.0 and frames of 0.3, three frames give 0.9 and the fourth gives 1.2, so the job
  // runs in frame 4. At 1/60 a frame, 19 frames give about 0.317 and 20 give 0.333, which passes
  // 0.33. A negative delay acts like zero.
  for (const Case& c : {Case{0.0f, 0.1f, 1}, Case{-2.0f, 0.1f, 1}, Case{1.0f, 0.25f, 4}, Case{1.0f, 0.3f, 4},
                        Case{0.33f, 1.0f / 60.0f, 20}}) {
    SCOPED_TRACE("delay " + std::to_string(c.delay) + ", frame time " + std::to_string(c.frameTime));
    // The cases share one scheduler, so the list and the frame number start afresh for each.
    ran.clear();
    frame = 0;
    MainThreadScheduler::Schedule(Record("job"), c.delay);
    // Three frames past the expected one would expose a job that runs twice.
    Frames(c.expectedFrame + 3, c.frameTime);
    EXPECT_EQ(ran, std::vector<std::string>{"job@" + std::to_string(c.expectedFrame)});
  }
}

TEST_F(SchedulerTest, JobsDueInTheSameFrameRunNewestFirst) {
  MainThreadScheduler::Schedule(Record("oldest"), 0.5f);
  MainThreadScheduler::Schedule(Record("middle"), 0.2f);
  MainThreadScheduler::Schedule(Record("newest"), 0.0f);
  MainThreadScheduler::Schedule(Record("later"), 1.5f);
  // One second passes the first three delays together, while 1.5 needs the second frame.
  Frames(2, 1.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"newest@1", "middle@1", "oldest@1", "later@2"}));
}

TEST_F(SchedulerTest, AJobScheduledByAnActionIsFirstCountedDownInTheNextFrame) {
  // A poll that re-schedules itself: however short its delay, it runs at most once a frame.
  int polls = 0;
  std::function<void()> poll = [&] {
    ran.push_back("poll@" + std::to_string(frame));
    // The lambda hands on the named std::function it was stored in, captured by reference, so poll
    // must outlive the frames below. The third run schedules nothing, and frames 4 and 5 add no
    // entry.
    if (++polls < 3) MainThreadScheduler::Schedule(poll, 0.0f);
  };
  MainThreadScheduler::Schedule(poll, 0.0f);
  Frames(5, 1.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"poll@1", "poll@2", "poll@3"}));
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsPositiveDelaysButRunsZeroDelays) {
  engine.GetTime().SetScale(0.0f);
  MainThreadScheduler::Schedule(Record("held"), 0.01f);
  MainThreadScheduler::Schedule(Record("now"), 0.0f);
  // At scale zero even 100 one-second frames take nothing off the 0.01 delay. The held job then
  // runs in frame 101, the first with time in it.
  Frames(100, 1.0f);
  EXPECT_EQ(ran, std::vector<std::string>{"now@1"});
  engine.GetTime().SetScale(1.0f);
  Frames(1, 1.0f);
  EXPECT_EQ(ran, (std::vector<std::string>{"now@1", "held@101"}));
}

TEST_F(SchedulerTest, AHeldGameDoesNotHoldTheJobs) {
  // The ads' clocks run on the scheduler, and must run on while an ad holds the game.
  engine.GetTime().SetHold("ad", true);
  MainThreadScheduler::Schedule(Record("due"), 1.5f);
  Frames(2, 1.0f);
  EXPECT_EQ(ran, std::vector<std::string>{"due@2"});
}

TEST_F(SchedulerTest, ADestroyedSchedulerTakesItsJobsAndScheduleWaitsForANewOne) {
  MainThreadScheduler::Schedule(Record("lost"), 0.5f);
  scheduler.Object().Remove();
  // The removal takes effect during this frame, after which the instance handle tests false.
  Frames(1, 0.1f);
  ASSERT_FALSE(MainThreadScheduler::Instance());

  MainThreadScheduler::Schedule(Record("dropped"), 0.0f);
  engine.CreateObject("Services again").AddComponent<MainThreadScheduler>();
  MainThreadScheduler::Schedule(Record("kept"), 0.0f);
  // Long enough for the 0.5 delay of the lost job to pass, so its absence shows that it was not
  // handed to the new scheduler. Frame 1 was spent on the removal, hence kept@2.
  Frames(10, 0.1f);
  EXPECT_EQ(ran, std::vector<std::string>{"kept@2"});
}

TEST_F(SchedulerTest, ASecondSchedulerDoesNotRegister) {
  MainThreadScheduler& second = engine.CreateObject("Copy").AddComponent<MainThreadScheduler>();
  EXPECT_EQ(MainThreadScheduler::Instance().Get(), &scheduler);
  // Removing the unregistered copy must leave the first scheduler's registration alone, or the job
  // below would be dropped.
  second.Object().Remove();
  Frames(1, 0.1f);
  MainThreadScheduler::Schedule(Record("job"), 0.0f);
  Frames(1, 0.1f);
  EXPECT_EQ(ran, std::vector<std::string>{"job@2"});
}

TEST_F(SchedulerTest, EmptyAndFailingActionsAreRemovedWithoutStoppingTheOthers) {
  engine::LogCapture log;
  MainThreadScheduler::Schedule(Record("first"), 0.0f);
  MainThreadScheduler::Schedule(nullptr, 0.0f);
  MainThreadScheduler::Schedule([] { throw std::runtime_error("out of cheese"); }, 0.0f);
  MainThreadScheduler::Schedule(Record("last"), 0.0f);
  Frames(3, 0.1f);
  // Newest runs first, so the throwing and empty actions come between last and first. The single
  // log line shows that the empty action is silent and that the throwing one is not tried again.
  EXPECT_EQ(ran, (std::vector<std::string>{"last@1", "first@1"}));
  EXPECT_EQ(log.Lines(),
            (std::vector<engine::LogLine>{{engine::LogLevel::Error, "a scheduled job failed: out of cheese"}}));
}

}  // namespace
