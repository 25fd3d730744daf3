// The mixer: decibel parameters by name, group gains down the tree, what the output is told.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/RecordingOutput.h"

using engine::AudioMixer;

namespace {

// Follows a volume from a decibel parameter, set by name, to the linear gain of each group and on
// to the audio output. A group's gain is its own times those of its parents, so the fixture adds
// Jingles below SFX to get a path of three levels: Master, SFX, Jingles. Refused calls are told
// apart from accepted ones by the log and the trace: a refusal logs a line and traces nothing.
class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
    mixer.AddGroup("Jingles", "SFX");  // a child of a default group
  }
  engine::Engine engine;
  // Has to stay below engine: members are initialised in the order they are declared, and this
  // reference comes out of the engine.
  AudioMixer& mixer = engine.System<AudioMixer>();
  std::vector<std::string> trace;
};

TEST_F(Mixer, ExposedParametersStartAtZeroAndKeepWhatIsSet) {
  // Starts at a value no parameter has, so a GetParameter that returned true without writing would
  // be caught.
  float db = 99.0f;
  ASSERT_TRUE(mixer.GetParameter("sfx_volume", db));
  EXPECT_EQ(db, 0.0f);
  ASSERT_TRUE(mixer.GetParameter("music_volume", db));
  EXPECT_EQ(db, 0.0f);

  mixer.SetParameter("sfx_volume", -80.0f);
  mixer.SetParameter("music_volume", -12.5f);
  ASSERT_TRUE(mixer.GetParameter("sfx_volume", db));
  EXPECT_EQ(db, -80.0f);
  ASSERT_TRUE(mixer.GetParameter("music_volume", db));
  EXPECT_EQ(db, -12.5f);
  EXPECT_EQ(trace, (std::vector<std::string>{R"({"frame":0,"event":"mixer","parameter":"sfx_volume","db":-80.0})",
                                             R"({"frame":0,"event":"mixer","parameter":"music_volume","db":-12.5})"}));
}

TEST_F(Mixer, UnknownParametersAreRefusedAndLeaveNoTrace) {
  engine::LogCapture log;
  mixer.SetParameter("master_volume", -10.0f);
  // The name is known here but the value is not a number, so it is refused like the unknown name
  // above and the old 0 dB stays.
  mixer.SetParameter("sfx_volume", std::nanf(""));
  float db = 5.0f;
  EXPECT_FALSE(mixer.GetParameter("master_volume", db));
  // A failed read leaves the caller's variable as it was.
  EXPECT_EQ(db, 5.0f);
  ASSERT_TRUE(mixer.GetParameter("sfx_volume", db));
  EXPECT_EQ(db, 0.0f);
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(log.Lines().size(), 2u);
}

struct Setting {
  const char* parameter;
  float decibels;
  float sfx, music, jingles;  // expected linear gains
};

// Each row runs the fixture's SetUp on a fresh engine, so the parameter a row does not name is at
// 0 dB.
class MixerGains : public Mixer, public ::testing::WithParamInterface<Setting> {};

TEST_P(MixerGains, AGroupsGainIncludesItsParents) {
  const Setting s = GetParam();
  mixer.SetParameter(s.parameter, s.decibels);
  EXPECT_EQ(mixer.GroupGain("Master"), 1.0f);
  EXPECT_NEAR(mixer.GroupGain("SFX"), s.sfx, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("Music"), s.music, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("Jingles"), s.jingles, 1e-4f);
  // By the plain formula -80 dB would be 0.0001, right at the tolerance used above, so silence
  // needs this exact check.
  if (s.sfx == 0.0f) {
    EXPECT_EQ(mixer.GroupGain("Jingles"), 0.0f) << "silence is exact, also below";
  }
}

// The gain is 10^(dB/20): -20 dB gives 0.1 and 6.0206 dB gives 2, so boosts are not cut off at 1.
// From -80 dB down it is exactly 0.
INSTANTIATE_TEST_SUITE_P(Settings, MixerGains,
                         ::testing::Values(Setting{"sfx_volume", 0.0f, 1.0f, 1.0f, 1.0f},
                                           Setting{"sfx_volume", -80.0f, 0.0f, 1.0f, 0.0f},
                                           Setting{"sfx_volume", -200.0f, 0.0f, 1.0f, 0.0f},
                                           Setting{"sfx_volume", -20.0f, 0.1f, 1.0f, 0.1f},
                                           Setting{"music_volume", -80.0f, 1.0f, 0.0f, 1.0f},
                                           Setting{"music_volume", 6.0206f, 1.0f, 2.0f, 1.0f}));

TEST_F(Mixer, AParameterOnAParentGroupReachesItsChildren) {
  mixer.ExposeParameter("master_volume", "Master");
  mixer.SetParameter("master_volume", -6.0206f);
  mixer.SetParameter("sfx_volume", -6.0206f);
  // -6.0206 dB halves. Jingles gets Master 0.5 times SFX 0.5, which is 0.25, while Music is only
  // below Master and gets 0.5.
  EXPECT_NEAR(mixer.GroupGain("Jingles"), 0.25f, 1e-4f);
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.5f, 1e-4f);
  EXPECT_EQ(mixer.GroupGain("Nowhere"), 0.0f);
}

TEST_F(Mixer, TheOutputLearnsEveryGainWhenInstalledAndAfterEachChange) {
  std::vector<std::string> calls;
  // Set before there is an output, so installing one has to pass on the current gains and not the
  // defaults.
  mixer.SetParameter("music_volume", -80.0f);
  mixer.SetOutput(std::make_unique<audio_test::RecordingOutput>(calls));
  EXPECT_EQ(calls, (std::vector<std::string>{"gain Jingles 1", "gain Master 1", "gain Music 0", "gain SFX 1"}));
  calls.clear();
  mixer.SetParameter("sfx_volume", -80.0f);
  // One parameter sends all four gains again, in name order, the unchanged ones included; Jingles
  // falls silent with its parent.
  EXPECT_EQ(calls, (std::vector<std::string>{"gain Jingles 0", "gain Master 1", "gain Music 0", "gain SFX 0"}));
}

TEST_F(Mixer, ADuckLowersAGroupApartFromItsParameterAndGoesAwayWhole) {
  mixer.SetParameter("music_volume", -6.0f);
  trace.clear();
  mixer.SetDuck("Music", 20.0f);
  mixer.SetDuck("Music", 20.0f);  // unchanged: no second line
  // Decibels add: -6 from the parameter and -20 from the duck make -26 dB, a gain of about 0.05.
  EXPECT_NEAR(mixer.GroupGain("Music"), std::pow(10.0f, -26.0f / 20.0f), 1e-5f);
  float db = 0.0f;
  ASSERT_TRUE(mixer.GetParameter("music_volume", db));
  EXPECT_EQ(db, -6.0f) << "the player's setting stays as set";
  mixer.SetParameter("music_volume", 0.0f);  // changed under the duck
  EXPECT_NEAR(mixer.GroupGain("Music"), 0.1f, 1e-5f);
  mixer.SetDuck("Music", 0.0f);
  EXPECT_EQ(mixer.GroupGain("Music"), 1.0f);
  // An unknown group is passed over without a trace line, which is why the list below ends with
  // the duck's removal.
  mixer.SetDuck("Nowhere", 20.0f);
  EXPECT_EQ(trace, (std::vector<std::string>{R"({"frame":0,"event":"mixer_duck","group":"Music","db":20.0})",
                                             R"({"frame":0,"event":"mixer","parameter":"music_volume","db":0.0})",
                                             R"({"frame":0,"event":"mixer_duck","group":"Music","db":0.0})"}));
}

TEST_F(Mixer, GroupsNeedAFreeNameAndAKnownParent) {
  engine::LogCapture log;
  mixer.AddGroup("SFX", "Master");
  mixer.AddGroup("Voices", "Dialogue");
  // Voices was refused for its unknown parent, so there is no group to expose either. With the
  // taken name SFX that makes three refusals and three log lines.
  mixer.ExposeParameter("voice_volume", "Voices");
  EXPECT_FALSE(mixer.HasGroup("Voices"));
  float db = 0.0f;
  EXPECT_FALSE(mixer.GetParameter("voice_volume", db));
  EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
