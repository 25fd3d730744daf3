// Mixing the plays the game starts: volumes, group gains, one-shots that end and loops that wrap.
#include <gtest/gtest.h>

#include <cmath>

#include "app/window/SynthClips.h"
#include "app/window/VoiceMixer.h"
#include "engine/audio/Decibels.h"

namespace {

using zelvorn_window::VoiceMixer;

// Drives a mixer with plays keyed by id and checks the samples it writes, then checks the clips
// synthesised for the game. The fixture's mixer holds one clip of three samples at 0.5 and gives
// the SFX group a gain of 1, so expected values are plain products of sample, volume and gain.
// Mixing moves the voices forward, so the order of the mix and playing checks within a test
// matters.
engine::PlayRequest Play(uint64_t id, const std::string& clip, const std::string& group = "SFX", bool loop = false,
                         float volume = 1.0f) {
  return {.sourcePath = "/Audio/Source", .clip = clip, .group = group, .loop = loop, .volume = volume, .playId = id};
}

class VoiceMixerTest : public ::testing::Test {
 protected:
  VoiceMixerTest()
      : mixer({{"tick", std::make_shared<const std::vector<float>>(std::vector<float>{0.5f, 0.5f, 0.5f})}}) {
    mixer.SetGroupGain("SFX", 1.0f);
  }
  // The left channel of the next `frames` frames (both channels carry the same sound).
  std::vector<float> Mix(size_t frames) {
    // Frames are interleaved, so a buffer for n frames holds 2n floats, with the left sample of
    // frame i at 2 * i.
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
  EXPECT_EQ(Mix(2), (std::vector<float>{0.25f, 0.25f}));
  EXPECT_TRUE(mixer.IsPlaying(1));
  // One of the three samples is left after the first two frames: 0.5 * 0.5 gives 0.25, then zeros,
  // and the voice ends within this mix.
  EXPECT_EQ(Mix(3), (std::vector<float>{0.25f, 0.0f, 0.0f}));
  EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST_F(VoiceMixerTest, ALoopWrapsUntilStopped) {
  mixer.Start(Play(2, "tick", "SFX", true));
  // Seven frames pass through the three-sample clip twice and one sample into a third pass, so a
  // gap at either wrap would show.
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
  // The comparison below is exact, so this level has to convert to a gain of exactly zero, not
  // merely a tiny one.
  mixer.SetGroupGain("Music", engine::DecibelsToGain(engine::kSilenceDecibels));
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
  EXPECT_TRUE(mixer.IsPlaying(1)) << "a silenced loop still plays";
  mixer.Start(Play(3, "tick", "Voices", true));
  EXPECT_EQ(Mix(1), std::vector<float>{0.0f}) << "a group never given a gain is silent";
}

TEST_F(VoiceMixerTest, PlaysAddUpAndTheSumIsLimited) {
  // Three voices at 0.5 add up to 1.5, which must come out as 1.0.
  for (uint64_t id = 1; id <= 3; ++id) mixer.Start(Play(id, "tick"));
  EXPECT_EQ(Mix(1), std::vector<float>{1.0f});
}

TEST_F(VoiceMixerTest, AClipWeLackIsSilentButALoopOfItStillPlays) {
  EXPECT_FALSE(mixer.HasClip("fanfare"));
  mixer.Start(Play(1, "fanfare"));
  mixer.Start(Play(2, "fanfare", "SFX", true));
  EXPECT_FALSE(mixer.IsPlaying(1));
  EXPECT_TRUE(mixer.IsPlaying(2));
  EXPECT_EQ(Mix(2), std::vector<float>(2, 0.0f));
}

TEST(SynthClips, TheGameHasEveryClipItNamesAndTheMusicLoopsWithoutASeam) {
  constexpr int kRate = 48000;
  const zelvorn_window::ClipTable clips = zelvorn_window::SynthesizeClips(kRate);
  for (const char* name : {"paste", "lose", "win", "pickup", "music"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(clips.contains(name));
    const std::vector<float>& samples = *clips.at(name);
    ASSERT_FALSE(samples.empty());
    float peak = 0.0f;
    for (float s : samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::abs(s));
    }
    EXPECT_GT(peak, 0.05f) << "audible";
    EXPECT_LE(peak, 0.8f) << "room for several sounds at once";
    EXPECT_LT(std::abs(samples.back()), 1e-3f) << "ends in silence, so neither a cut nor a wrap clicks";
  }
  // Eight seconds at 48000 samples a second is 384000 samples, and the tolerance allows about 48
  // either way.
  EXPECT_NEAR(static_cast<double>(clips.at("music")->size()) / kRate, 8.0, 1e-3);
  EXPECT_LT(static_cast<double>(clips.at("paste")->size()) / kRate, 0.25) << "a paste is a short knock";
  // Both sides are dereferenced to compare the samples of two separate runs, not the pointers.
  EXPECT_EQ(*clips.at("lose"), *zelvorn_window::SynthesizeClips(kRate).at("lose")) << "the same every run";
}

}  // namespace
