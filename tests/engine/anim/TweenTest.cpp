// Tweens and sequences: exact ends, completions, kills, frozen time, vanished targets, handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

using engine::Quat;
using engine::Transform;
using engine::TweenHandle;
using engine::Vec3;

namespace {

// Degrees between two rotations.
float AngleBetween(Quat a, Quat b) { return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b))); }

// Gives each test a fresh engine with one box to animate. The tween system and the box are
// references obtained from the engine, so the engine has to stay declared before them. Tweens
// advance only when a frame runs, and completions append to `done`, which lets tests check both
// their order and their number.
class Tweens : public ::testing::Test {
 protected:
  // Runs frames of `dt` until `seconds` of unscaled time have passed.
  void Run(float seconds, float dt = 1 / 60.f) {
    // The small slack keeps rounding in the summed time from adding a frame. The last frame is not
    // shortened, so 0.4 seconds with a `dt` of 1 runs one whole frame of 1 second.
    for (float t = 0.0f; t < seconds - 1e-6f; t += dt) engine.Frame(dt);
  }
  engine::Engine engine;
  engine::TweenSystem& tweens = engine.System<engine::TweenSystem>();
  Transform& box = engine.CreateObject("Box").GetTransform();
  std::vector<std::string> done;  // completions, in the order they ran
};

struct Punch {
  Vec3 startDegrees;
  Vec3 punchDegrees;
  float duration;
  int vibrato;
  float elasticity;
  float dt;
};

// Takes the parameter interface alone, because TestWithParam would bring in a second Test base
// beside the one from the fixture.
class PunchRotation : public Tweens, public ::testing::WithParamInterface<Punch> {};

TEST_P(PunchRotation, SwingsAwayAndEndsExactlyOnTheStartRotation) {
  const Punch p = GetParam();
  const Quat start = engine::RotationFromEulerDegrees(p.startDegrees);
  box.SetLocalRotation(start);
  tweens.PunchRotation(box, p.punchDegrees, p.duration, p.vibrato, p.elasticity).OnComplete([&] {
    done.push_back("punch");
  });
  float widest = 0.0f;
  // Stops at the completion, or a second past the duration, so a punch that never completes fails
  // the test instead of hanging it.
  for (float t = 0.0f; done.empty() && t < p.duration + 1.0f; t += p.dt) {
    engine.Frame(p.dt);
    widest = std::max(widest, AngleBetween(start, box.LocalRotation()));
  }
  const Quat end = box.LocalRotation();
  // Compared part by part and exactly: an angle would hide small rounding errors and a quaternion
  // with its sign flipped.
  EXPECT_EQ(end.w, start.w);
  EXPECT_EQ(end.x, start.x);
  EXPECT_EQ(end.y, start.y);
  EXPECT_EQ(end.z, start.z);
  // For a punch of 30 degrees on each axis the length is about 52, so the swing has to exceed
  // about 15.6 degrees.
  EXPECT_GT(widest, 0.3f * glm::length(p.punchDegrees)) << "it must really swing";
  // Runs on after the end, so that a second completion would show up in the list.
  Run(0.5f);
  EXPECT_EQ(done, std::vector<std::string>{"punch"}) << "one completion, after the last step";
}

// The rows cover a turned start, a frame time that does not divide the duration (0.07 into 0.5),
// and vibrato and elasticity down to zero.
INSTANTIATE_TEST_SUITE_P(Punches, PunchRotation,
                         ::testing::Values(Punch{{0, 0, 0}, {30, 30, 30}, 0.5f, 10, 1.0f, 1 / 60.f},
                                           Punch{{10, -40, 5}, {30, 30, 30}, 0.5f, 10, 1.0f, 0.07f},
                                           Punch{{0, 90, 0}, {0, 0, 45}, 0.3f, 1, 0.0f, 1 / 60.f},
                                           Punch{{0, 0, 0}, {20, 0, 0}, 1.0f, 0, 0.5f, 0.25f}));

TEST_F(Tweens, ElasticityDecidesWhetherThePunchSwingsPastTheStart) {
  for (float elasticity : {0.0f, 1.0f}) {
    float lowest = 0.0f, highest = 0.0f;
    tweens.PunchRotation(box, Vec3(0, 0, 30), 0.5f, 4, elasticity);
    // Forty frames last about 0.67 s, longer than the punch, so the first elasticity's punch is
    // over before the next one starts.
    for (int i = 0; i < 40; ++i) {
      engine.Frame(1 / 60.f);
      const float z = engine::EulerDegreesFromRotation(box.LocalRotation()).z;
      lowest = std::min(lowest, z);
      highest = std::max(highest, z);
    }
    EXPECT_GT(highest, 15.0f) << "elasticity " << elasticity;
    if (elasticity == 0.0f) {
      EXPECT_GE(lowest, -1e-3f) << "no backswing";
    } else {
      EXPECT_LT(lowest, -10.0f) << "a full backswing";
    }
  }
}

TEST_F(Tweens, ScaleSequenceEndsExactlyOnEachTargetAndCompletesOnce) {
  // With a frame of 1 second, a single step has to finish the growth, the shrinking and the
  // sequence, in that order.
  for (float dt : {1 / 60.f, 0.07f, 0.2f, 1.0f}) {
    SCOPED_TRACE(dt);
    done.clear();
    const Vec3 s(0.7f, 1.3f, 2.1f), peak = s * 1.2f;
    box.SetLocalScale(s);
    Vec3 seenAtPeak(0.0f);
    auto& pulse = tweens.MakeSequence();
    pulse.Append(tweens.ScaleTo(box, peak, 0.15f).OnComplete([&] {
      // Read inside the completion, because on a long frame the shrinking starts in the same step
      // and the peak is gone once the frame returns.
      seenAtPeak = box.LocalScale();
      done.push_back("grow");
    }));
    pulse.Append(tweens.ScaleTo(box, s, 0.15f).OnComplete([&] { done.push_back("shrink"); }));
    pulse.OnComplete([&] { done.push_back("pulse"); }).Play();
    const TweenHandle handle = pulse.Handle();

    engine.Frame(0.001f);
    EXPECT_GT(box.LocalScale().x, s.x) << "grows from the scale it had when it started";
    Run(0.4f, dt);
    EXPECT_EQ(seenAtPeak, peak);
    EXPECT_EQ(box.LocalScale(), s);
    EXPECT_EQ(done, (std::vector<std::string>{"grow", "shrink", "pulse"}));
    EXPECT_FALSE(handle.IsPlaying());
  }
}

TEST_F(Tweens, AScaleStartsFromTheScaleItFindsWhenItStartsPlaying) {
  auto& tween = tweens.ScaleTo(box, Vec3(2.0f), 1.0f);
  box.SetLocalScale(Vec3(4.0f));  // changed after the tween was made, before its first step
  engine.Frame(0.5f);
  // The box had scale 1 when the tween was made. Starting from there would give 1.75 at half time,
  // below this bound; starting from 4 gives 2.5.
  EXPECT_GT(box.LocalScale().x, 2.0f);
  EXPECT_LT(box.LocalScale().x, 4.0f);
  // Out-quad: three quarters of the way at half time.
  EXPECT_NEAR(box.LocalScale().x, 4.0f - 2.0f * 0.75f, 1e-5f);
  EXPECT_TRUE(tween.Handle().IsPlaying());
}

TEST_F(Tweens, KillTweensOfStopsEverythingOfTheTargetWithoutCompletions) {
  Transform& other = engine.CreateObject("Other").GetTransform();
  const Quat start = box.LocalRotation();
  const TweenHandle punch =
      tweens.PunchRotation(box, Vec3(30.0f), 0.5f, 10, 1.0f).OnComplete([&] { done.push_back("punch"); }).Handle();
  auto& pulse = tweens.MakeSequence();
  pulse.Append(tweens.ScaleTo(box, Vec3(2.0f), 0.2f)).Append(tweens.ScaleTo(box, Vec3(1.0f), 0.2f));
  const TweenHandle pulseHandle = pulse.OnComplete([&] { done.push_back("pulse"); }).Play().Handle();
  tweens.ScaleTo(other, Vec3(3.0f), 0.2f).OnComplete([&] { done.push_back("other"); });
  // Eight frames, about 0.13 s, leave the punch and the first scale of the pulse both midway.
  Run(0.125f);
  const Quat held = box.LocalRotation();
  const Vec3 heldScale = box.LocalScale();
  ASSERT_GT(AngleBetween(start, held), 0.01f);

  // The second scale has not started yet but is counted as well, being part of the sequence.
  EXPECT_EQ(tweens.KillTweensOf(box), 3) << "the punch and both tweens of the pulse";
  EXPECT_FALSE(punch.IsPlaying());
  EXPECT_FALSE(pulseHandle.IsPlaying());
  EXPECT_EQ(tweens.KillTweensOf(box), 0);
  // Longer than any of the tweens, so one that survived the kill would have moved the box or
  // completed.
  Run(1.0f);
  EXPECT_EQ(box.LocalRotation(), held) << "a kill leaves the rotation where it is";
  EXPECT_EQ(box.LocalScale(), heldScale);
  EXPECT_EQ(done, std::vector<std::string>{"other"}) << "only the untouched target's tween completes";
  punch.Kill();  // safe after the end
}

TEST_F(Tweens, TimeScaleZeroFreezesTweens) {
  tweens.ScaleTo(box, Vec3(2.0f), 0.5f).OnComplete([&] { done.push_back("scale"); });
  engine.Frame(0.1f);
  const Vec3 frozen = box.LocalScale();
  engine.GetTime().SetScale(0.0f);
  // The loop counts the frame time it passes in, so it ends although scaled time stands still. Two
  // seconds would finish the tween four times over.
  Run(2.0f);
  EXPECT_EQ(box.LocalScale(), frozen);
  EXPECT_TRUE(done.empty());
  engine.GetTime().SetScale(1.0f);
  // 0.1 s had passed before the freeze, so 0.4 s is left and this is enough to end it.
  Run(0.5f);
  EXPECT_EQ(box.LocalScale(), Vec3(2.0f));
  EXPECT_EQ(done, std::vector<std::string>{"scale"});
}

TEST_F(Tweens, TweensOfARemovedObjectEndQuietly) {
  engine::SceneObject& doomed = engine.CreateObject("Doomed");
  const TweenHandle lone = tweens.PunchRotation(doomed.GetTransform(), Vec3(30.0f), 0.5f, 10, 1.0f)
                               .OnComplete([&] { done.push_back("punch"); })
                               .Handle();
  // A sequence that reaches the removed object only after a tween of a live one.
  auto& later = tweens.MakeSequence();
  later.Append(tweens.ScaleTo(box, Vec3(2.0f), 0.2f).OnComplete([&] { done.push_back("box"); }))
      .Append(tweens.ScaleTo(doomed.GetTransform(), Vec3(2.0f), 0.2f))
      .OnComplete([&] { done.push_back("sequence"); })
      .Play();
  const TweenHandle sequence = later.Handle();  // `later` itself is gone once it ends
  engine.Frame(1 / 60.f);
  // Removed while its punch is running and while the sequence is still in its first tween, on the
  // box.
  doomed.Remove();
  Run(1.0f);
  EXPECT_FALSE(lone.IsPlaying());
  EXPECT_FALSE(sequence.IsPlaying());
  // The box's own tween completes, but the sequence ends at the removed object without reporting
  // its completion.
  EXPECT_EQ(done, std::vector<std::string>{"box"});
  EXPECT_EQ(tweens.KillTweensOf(box), 0);
}

TEST_F(Tweens, HandlesFollowASequenceFromPlayToItsEnd) {
  EXPECT_FALSE(TweenHandle().IsPlaying());
  TweenHandle().Kill();

  auto& sequence = tweens.MakeSequence();
  auto& first = tweens.ScaleTo(box, Vec3(2.0f), 0.2f);
  auto& second = tweens.ScaleTo(box, Vec3(1.0f), 0.2f);
  sequence.Append(first).Append(second);
  const TweenHandle whole = sequence.Handle(), firstHandle = first.Handle(), secondHandle = second.Handle();
  engine.Frame(0.1f);
  EXPECT_FALSE(whole.IsPlaying()) << "a sequence waits for Play";
  EXPECT_EQ(box.LocalScale(), Vec3(1.0f));

  sequence.Play();
  // 0.25 s is past the first tween's 0.2 s and 0.05 s into the second. The 0.1 s before Play does
  // not count.
  engine.Frame(0.25f);
  EXPECT_TRUE(whole.IsPlaying());
  EXPECT_FALSE(firstHandle.IsPlaying()) << "finished inside its sequence";
  EXPECT_TRUE(secondHandle.IsPlaying());
  secondHandle.Kill();
  EXPECT_FALSE(whole.IsPlaying()) << "killing a tween of a sequence kills the sequence";
  whole.Kill();
}

TEST_F(Tweens, OnlyATweenThatHasNotStartedJoinsASequence) {
  // Made before the appends, so that the refusals are captured and can be counted.
  engine::LogCapture log;
  auto& running = tweens.ScaleTo(box, Vec3(2.0f), 1.0f);
  engine.Frame(0.1f);
  auto& sequence = tweens.MakeSequence();
  sequence.Append(running);
  auto& fresh = tweens.ScaleTo(box, Vec3(3.0f), 1.0f);
  sequence.Append(fresh).Append(fresh);
  EXPECT_EQ(log.Lines().size(), 2u) << "the started tween and the second append are refused";
  EXPECT_TRUE(running.Handle().IsPlaying()) << "a refused tween plays on by itself";
  EXPECT_FALSE(fresh.Handle().IsPlaying()) << "it waits in its sequence";
}

TEST_F(Tweens, CompletionsMayStartAndKillTweens) {
  // The attention-effect pattern: a completion frees the effect and the next request starts
  // right away, from inside the step; another completion kills a tween that is still to come.
  int wobbles = 0;
  // The function captures itself by reference to start the next punch, so it has to outlive the
  // frames run below. Completions one and two start another punch and the third does not, which
  // makes three in all.
  std::function<void()> wobble = [&] {
    if (++wobbles < 3) tweens.PunchRotation(box, Vec3(10.0f), 0.1f, 2, 1.0f).OnComplete(wobble);
  };
  tweens.PunchRotation(box, Vec3(10.0f), 0.1f, 2, 1.0f).OnComplete(wobble);
  Transform& other = engine.CreateObject("Other").GetTransform();
  // Ends at about 0.05 s, long before the other object's 0.5 s, so that tween is killed while its
  // scale is still below 2.
  tweens.ScaleTo(box, Vec3(2.0f), 0.05f).OnComplete([&] { tweens.KillTweensOf(other); });
  tweens.ScaleTo(other, Vec3(2.0f), 0.5f).OnComplete([&] { done.push_back("other"); });
  Run(1.0f);
  EXPECT_EQ(wobbles, 3);
  EXPECT_EQ(box.LocalRotation(), engine::IdentityRotation());
  EXPECT_TRUE(done.empty());
  EXPECT_LT(other.LocalScale().x, 2.0f);
}

}  // namespace
