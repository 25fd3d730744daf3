// Audio sources: plays reach the output with their group, restart from the start, stop, and the
// headless output writes each play to the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Operations.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Log.h"
#include "tests/engine/audio/RecordingOutput.h"

using engine::AudioSource;

namespace {

// Follows a play from an AudioSource through the mixer to the output. The Sources fixture installs
// an output that writes each call down as a line, so the tests can compare the exact order of
// starts and stops and the id each play got. The last test installs none and reads the trace that
// the engine's own output writes instead.
engine::EngineSettings FixtureAssets() {
  engine::EngineSettings settings;
  settings.assetsFolder = std::string(ZELVORN_SOURCE_DIR) + "/tests/engine/audio/fixtures";
  settings.schemaFile = std::string(ZELVORN_SOURCE_DIR) + "/assets/schema/scene.schema.json";
  return settings;
}

// A mixer whose output records its calls; the gains sent on install are dropped.
class Sources : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAudioTypes();
    engine.System<engine::AudioMixer>().SetOutput(std::make_unique<audio_test::RecordingOutput>(calls));
    calls.clear();
  }
  // Leaves group, loop and volume at their defaults, which show in the recorded lines as SFX,
  // loop=0 and volume=1.
  AudioSource& MakeSource(const std::string& name, const std::string& clip) {
    auto& source = engine.CreateObject(name).AddComponent<AudioSource>();
    source.clip = clip;
    return source;
  }
  engine::Engine engine{FixtureAssets()};
  std::vector<std::string> calls;
};

TEST_F(Sources, PlayReachesTheOutputWithItsGroupAndRestartsFromTheStart) {
  AudioSource& collect = MakeSource("Main Cube", "collect");
  collect.volume = 0.75f;
  AudioSource& music = MakeSource("Music", "theme");
  music.group = "Music";
  music.loop = true;
  // Above the range on purpose: the request goes out with volume=1.
  music.volume = 3.0f;

  collect.Play();
  music.Play();
  EXPECT_TRUE(collect.IsPlaying());
  // A restart is a stop of the old play followed by a start under a new id. The music took id 2 in
  // between, so this one is 3.
  collect.Play();  // again while playing: from the start
  collect.Stop();
  EXPECT_FALSE(collect.IsPlaying());
  // Sends nothing, so the list below ends with a single "stop 3".
  collect.Stop();  // nothing left to stop
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "start /Main Cube collect SFX loop=0 volume=0.75 id=1",
                       "start /Music theme Music loop=1 volume=1 id=2",
                       "stop 1",
                       "start /Main Cube collect SFX loop=0 volume=0.75 id=3",
                       "stop 3",
                   }));
}

TEST_F(Sources, DisablingStopsAndPlayOnEnablePlaysAgain) {
  AudioSource& loop = MakeSource("Loop", "hum");
  loop.loop = true;
  loop.playOnEnable = true;
  // The object was already active when playOnEnable was set, so the first play, id 1, has to be
  // started by hand.
  loop.Play();
  calls.clear();
  loop.Object().SetActive(false);
  EXPECT_FALSE(loop.IsPlaying());
  // Becoming active again starts a new play, id 2; the stopped one is not resumed.
  loop.Object().SetActive(true);
  EXPECT_TRUE(loop.IsPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"stop 1", "start /Loop hum SFX loop=1 volume=1 id=2"}));
}

TEST_F(Sources, AnInactiveSourceOrOneWithoutAClipStaysSilent) {
  engine::LogCapture log;
  AudioSource& hidden = MakeSource("Hidden", "click");
  hidden.Object().SetActive(false);
  hidden.Play();
  AudioSource& disabled = MakeSource("Disabled", "click");
  // Switches off the component alone, where the case above switches off its whole object.
  disabled.SetEnabled(false);
  disabled.Play();
  MakeSource("Empty", "").Play();
  EXPECT_TRUE(calls.empty());
  // One line for each refused Play: inactive object, disabled component, empty clip.
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(Sources, SceneDataSetsTheFieldsAndHooksPlayAndStopByName) {
  ASSERT_TRUE(engine::Scenes(engine).LoadNow("scenes/sounds.json"));
  // The music starts during the load itself and so takes id 1, before any hook has run.
  EXPECT_EQ(calls, std::vector<std::string>{"start /Music theme Music loop=1 volume=0.5 id=1"}) << "play on enable";
  auto* collect = engine.Find("/Main Cube")->GetComponent<AudioSource>();
  ASSERT_NE(collect, nullptr);
  EXPECT_EQ(collect->group, "SFX") << "the default group";
  EXPECT_TRUE(engine::CallOperation(*collect, "Play", {}));
  EXPECT_TRUE(engine::CallOperation(*engine.Find("/Music")->GetComponent<AudioSource>(), "Stop", {}));
  EXPECT_EQ(calls.back(), "stop 1");
  // The whole order is music start, collect start as id 2, then the music's stop.
  EXPECT_EQ(calls[1], "start /Main Cube collect SFX loop=0 volume=1 id=2");
}

TEST(NullAudioOutput, WritesEachPlayToTheTraceAndOnlyLoopsKeepSounding) {
  engine::Engine engine;
  std::vector<std::string> trace;
  engine.GetTrace().SetSink([&](const std::string& line) { trace.push_back(line); });
  auto& beep = engine.CreateObject("Beeper").AddComponent<AudioSource>();
  beep.clip = "paste";
  auto& hum = engine.CreateObject("Hummer").AddComponent<AudioSource>();
  hum.clip = "theme";
  hum.group = "Music";
  hum.loop = true;

  // Run before the plays so that their trace lines carry frame 1 and not the starting 0.
  engine.Frame(1 / 60.f);
  beep.Play();
  hum.Play();
  EXPECT_FALSE(beep.IsPlaying()) << "a one-shot has no length headless";
  EXPECT_TRUE(hum.IsPlaying());
  hum.Stop();
  EXPECT_FALSE(hum.IsPlaying());
  // Only starts are written: stopping the hummer adds no third line.
  EXPECT_EQ(trace, (std::vector<std::string>{
                       R"({"frame":1,"event":"sound","object":"/Beeper","clip":"paste","group":"SFX"})",
                       R"({"frame":1,"event":"sound","object":"/Hummer","clip":"theme","group":"Music"})",
                   }));
}

}  // namespace
