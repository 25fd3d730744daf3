// Mixing the plays the game starts: volumes, group gains, one-shots that end and loops that wrap.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/SynthClips.h"
#include "app/window/VoiceMixer.h"
#include "engine/audio/Decibels.h"

namespace {

using zelvorn_window::VoiceMixer;

// Drives a VoiceMixer by hand: Play builds a request, the fixture's mixer starts it, and Mix pulls
// the next frames. Each Mix call moves the running plays on, so the number and size of those calls
// are the tests' clock. The last two tests leave the mixer aside and measure the synthesized clips
// themselves: their names, peaks, lengths and endings.
engine::PlayRequest Play(uint64_t id, const std::string& clip, const std::string& group = "SFX", bool loop = false,
                         float volume = 1.0f) {
  return {.sourcePath = "/Audio/Source", .clip = clip, .group = group, .loop = loop, .volume = volume, .playId = id};
}

class VoiceMixerTest : public ::testing::Test {
 protected:
  VoiceMixerTest()
      : mixer({{"tick", std::make_shared<const std::vector<float>>(std::vector<float>{0.5f, 0.5f, 0.5f})}}) {
    // A group without a gain is silent, so SFX, the group Play uses by default, needs one before
    // any test can hear a sound.
    mixer.SetGroupGain("SFX", 1.0f);
  }
  // The left channel of the next `frames` frames (both channels carry the same sound).
  std::vector<float> Mix(size_t frames) {
    std::vector<float> stereo(frames * 2, 0.0f);
    mixer.MixInto(stereo);
    std::vector<float> left;
    for (size_t i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]);
      left.push_back(stereo[2 * i]);
    }
    return left;
  }
  VoiceMixer mixer;
};

TEST_F(VoiceMixerTest, AOneShotPlaysItsClipOnceAtItsVolumeThenIsOver) {
  mixer.Start(Play(1, "tick", "SFX", false, 0.5f));
  EXPECT_TRUE(mixer.IsPlaying(1));
  // Sample 0.5 times volume 0.5 times group gain 1 is 0.25, which a float holds exactly, so plain
  // equality works. Two of the three samples are now used.
  EXPECT_EQ(Mix(2), (std::vector<float>{0.25f, 0.25f}));
  EXPECT_TRUE(mixer.IsPlaying(1));
  // One sample is left for three frames: it sounds, the rest stay zero, and running past the end
  // is what ends the play.
  EXPECT_EQ(Mix(3), (std::vector<float>{0.25f, 0.0f, 0.0f}));
  EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST_F(VoiceMixerTest, ALoopWrapsUntilStopped) {
  mixer.Start(Play(2, "tick", "SFX", true));
  // Seven frames of a three-sample clip are two whole passes and the first sample of a third, so a
  // gap at the wrap would show as a zero.
  EXPECT_EQ(Mix(7), std::vector<float>(7, 0.5f));
  EXPECT_TRUE(mixer.IsPlaying(2));
  mixer.Stop(2);
  EXPECT_FALSE(mixer.IsPlaying(2));
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

TEST_F(VoiceMixerTest, GroupGainsScalePlaysAndSilenceIsExact) {
  mixer.SetGroupGain("Music", 0.25f);
  mixer.Start(Play(1, "tick", "Music", true));
  EXPECT_EQ(Mix(1), std::vector<float>{0.125f});
  mixer.SetGroupGain("Music", engine::DecibelsToGain(engine::kSilenceDecibels));
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
  EXPECT_TRUE(mixer.IsPlaying(1)) << "a silenced loop still plays";
  mixer.Start(Play(3, "tick", "Voices", true));
  // The silenced Music loop is still running here too, so the zero covers both groups.
  EXPECT_EQ(Mix(1), std::vector<float>{0.0f}) << "a group never given a gain is silent";
}

TEST_F(VoiceMixerTest, PlaysAddUpAndTheLimiterHoldsTheSumUnderFullScaleThenLetsGo) {
  EXPECT_EQ(Mix(1), std::vector<float>{0.0f});
  mixer.Start(Play(1, "tick"));
  EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-6f) << "one sound passes as it is";
  for (uint64_t id = 2; id <= 4; ++id) mixer.Start(Play(id, "tick"));
  // Play 1 has used one of its three samples, so each of these two frames adds four sounds of 0.5,
  // a raw sum of 2.0.
  const std::vector<float> loud = Mix(2);  // 0.5 + three fresh 0.5s, then 1.5
  // The very first loud frame must already sit at the ceiling; the limiter gets no frames to react
  // in.
  EXPECT_NEAR(loud[0], VoiceMixer::kCeiling, 1e-5f);
  EXPECT_LE(loud[1], VoiceMixer::kCeiling + 1e-6f);
  // The first of these frames still carries the last samples of plays 2 to 4. The long silence
  // after it gives the limiter time to let go; without it play 5 could come out below 0.5.
  Mix(48000);  // half a second of silence
  mixer.Start(Play(5, "tick"));
  EXPECT_NEAR(Mix(1)[0], 0.5f, 1e-3f) << "the gain is back";
}

TEST_F(VoiceMixerTest, AClipWeLackIsSilentButALoopOfItStillPlays) {
  EXPECT_FALSE(mixer.HasClip("fanfare"));
  mixer.Start(Play(1, "fanfare"));
  mixer.Start(Play(2, "fanfare", "SFX", true));
  // Asked before any Mix: a one-shot with no samples is over at once, while a loop lasts until it
  // is stopped.
  EXPECT_FALSE(mixer.IsPlaying(1));
  EXPECT_TRUE(mixer.IsPlaying(2));
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

TEST(SynthClips, TheGameHasEveryClipItNamesAndTheMusicLoopsWithoutASeam) {
  constexpr int kRate = 48000;
  const zelvorn_window::ClipTable clips = zelvorn_window::SynthesizeClips(kRate);
  for (const char* name : {"paste", "lose", "win", "pickup", "music", "coin", "denied", "purchase", "tick"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clips.contains(name));
    const std::vector<float>& samples = *clips.at(name);
    ASSERT_FALSE(samples.empty());
    float peak = 0.0f;
    for (float s : samples) {
      // Checked sample by sample because std::max(peak, NaN) keeps the old peak, so the limits
      // below would not notice a NaN.
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LE(peak, 0.8f) << "room for several sounds at once";
    EXPECT_LT(std::abs(samples.back()), 1e-3f) << "ends in silence, so neither a cut nor a wrap clicks";
  }
  // 8 seconds at 48000 Hz are 384000 samples; the tolerance allows about 48 either way.
  EXPECT_NEAR(static_cast<double>(clips.at("music")->size()) / kRate, 8.0, 1e-3);
  EXPECT_LT(static_cast<double>(clips.at("paste")->size()) / kRate, 0.25) << "a paste is a short knock";
  EXPECT_EQ(*clips.at("lose"), *zelvorn_window::SynthesizeClips(kRate).at("lose")) << "the same every run";
}

// Peak of a clip's samples.
float PeakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(SynthClips, EveryEffectPeaksWithinNineDecibelsOfThePaste) {
  const zelvorn_window::ClipTable clips = zelvorn_window::SynthesizeClips(48000);
  const float paste = PeakOf(*clips.at("paste"));
  // Music is left out, as only the effects are weighed against the paste.
  for (const char* name : {"lose", "win", "pickup", "coin", "denied", "purchase", "tick"}) {
    const float relative = PeakOf(*clips.at(name)) / paste;
    // A ratio of 0.35 is about -9.1 dB. With a paste peaking at 0.8, an effect has to peak between
    // 0.28 and 0.8.
    EXPECT_GE(relative, 0.35f) << name << " is lost under the paste";
    EXPECT_LE(relative, 1.0f) << name << " is louder than the paste";
  }
}

}  // namespace
