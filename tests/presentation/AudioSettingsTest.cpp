// The two audio toggles: nothing stored until touched, each channel on its own, only a stored 1
// meaning on, and a restored toggle raising its change event.
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Toggle.h"
#include "presentation/SettingsManager.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// One run of the settings screen on a data folder: toggles bound to the apply operations as the
// scene binds them, the sound toggle starting on and the music toggle off.
struct SettingsRun {
  // The order matters: the toggles get their starting state, then the settings component gets its
  // references, then the listeners are attached, and only then does the first frame run, in which
  // stored values are restored.
  explicit SettingsRun(const std::filesystem::path& data) : engine(engine::EngineSettings{{}, data, {}}) {
    engine::SceneObject& screen = engine.CreateObject("Settings");
    sound = &engine.CreateObject("Sound", &screen.GetTransform()).AddComponent<engine::Toggle>();
    music = &engine.CreateObject("Music", &screen.GetTransform()).AddComponent<engine::Toggle>();
    // Set before the listener exists, so this starting state is neither counted in soundEvents nor
    // applied and stored.
    sound->SetIsOn(true);
    settings = &screen.AddComponent<Zelvorn::SettingsManager>();
    settings->SoundToggle = sound;
    settings->MusicToggle = music;
    sound->onValueChanged.AddListener([this] {
      ++soundEvents;
      settings->ApplySoundToggle();
    });
    music->onValueChanged.AddListener([this] { settings->ApplyMusicToggle(); });
    // Installed before the first frame so that mixer writes made while restoring are counted too.
    // Like the listeners, it captures this, so a SettingsRun has to stay where it was built.
    engine.GetTrace().SetSink([this](const std::string& line) {
      if (line.find("\"mixer\"") != std::string::npos) ++mixerWrites;
    });
    engine.Frame(0.1f);
  }
  float Volume(const char* parameter) {
    // Starts at a level no test expects, so a parameter that was never filled in cannot pass for 0
    // dB.
    float db = 1.0f;
    engine.System<engine::AudioMixer>().GetParameter(parameter, db);
    return db;
  }
  // Asks for the key first, which keeps "never stored" apart from a stored value, even a stored
  // -1.
  std::optional<int32_t> Stored(const char* key) {
    if (!engine.StoredPreferences().HasKey(key)) return std::nullopt;
    return engine.StoredPreferences().GetInt(key, -1);
  }

  engine::Engine engine;
  // These point to components held by the engine above and are valid only as long as it lives.
  engine::Toggle* sound = nullptr;
  engine::Toggle* music = nullptr;
  Zelvorn::SettingsManager* settings = nullptr;
  int soundEvents = 0;
  int mixerWrites = 0;
};

class AudioSettings : public ::testing::Test {
 protected:
  // A fresh folder for each test. Two runs inside one test share it, which is how the second sees
  // what the first stored.
  engine::test::TempFolder data;
};

// A volume of 0 dB alone would not show that the mixer was left alone, since switching on also
// writes 0; the write count settles it. soundOn stays false although the toggle shows on, because
// nothing was stored to set it.
TEST_F(AudioSettings, AFirstRunStoresNothingAndLeavesMixerAndTogglesAsTheSceneMadeThem) {
  SettingsRun run(data.Path());
  EXPECT_EQ(run.mixerWrites, 0);
  EXPECT_EQ(run.Volume("sfx_volume"), 0.0f);
  EXPECT_TRUE(run.sound->IsOn());
  EXPECT_FALSE(run.music->IsOn());
  EXPECT_EQ(run.Stored("SoundFXToggle"), std::nullopt);
  EXPECT_EQ(run.Stored("MusicToggle"), std::nullopt);
  EXPECT_FALSE(run.settings->soundOn);
}

TEST_F(AudioSettings, SoundSwitchedOffStaysOffInTheNextRunAndLeavesMusicAlone) {
  {
    // The inner scope ends the first engine before the second opens the same folder, as when the
    // game is closed and started again.
    SettingsRun first(data.Path());
    // Neither the on level nor the off level, so any write to the music channel would show.
    first.engine.System<engine::AudioMixer>().SetParameter("music_volume", -12.0f);
    first.sound->Click();
    EXPECT_EQ(first.Volume("sfx_volume"), -80.0f);
    EXPECT_EQ(first.Stored("SoundFXToggle"), 0);
    EXPECT_EQ(first.Volume("music_volume"), -12.0f) << "the music channel is untouched";
    EXPECT_EQ(first.Stored("MusicToggle"), std::nullopt);
  }
  SettingsRun next(data.Path());
  EXPECT_FALSE(next.sound->IsOn());
  EXPECT_FALSE(next.settings->soundOn);
  EXPECT_EQ(next.Volume("sfx_volume"), -80.0f);
  // The toggle starts on in each run, so restoring the stored 0 is a real change, and its listener
  // applies and stores the value again.
  EXPECT_EQ(next.soundEvents, 1) << "the restored toggle raised its change event once";
  EXPECT_EQ(next.Stored("SoundFXToggle"), 0) << "which wrote the same value again";
  EXPECT_EQ(next.Volume("music_volume"), 0.0f) << "music was never stored, so never set";
}

TEST_F(AudioSettings, OnlyAStoredOneMeansOn) {
  struct Case {
    int32_t stored;
    bool on;
    float db;
  };
  // The music toggle starts off, so in the three off cases the mixer must reach -80 dB although
  // the toggle's state does not change.
  for (const Case c : {Case{1, true, 0.0f}, Case{0, false, -80.0f}, Case{2, false, -80.0f}, Case{-1, false, -80.0f}}) {
    engine::test::TempFolder folder;
    // The temporary store is closed at the end of this statement, before the run opens the same
    // folder.
    engine::Preferences::Open(folder / "prefs.sqlite3").SetInt("MusicToggle", c.stored);
    SettingsRun run(folder.Path());
    EXPECT_EQ(run.settings->musicOn, c.on) << "stored " << c.stored;
    EXPECT_EQ(run.music->IsOn(), c.on) << "stored " << c.stored;
    EXPECT_EQ(run.Volume("music_volume"), c.db) << "stored " << c.stored;
  }
}

// The music toggle starts off with nothing stored, so the first click switches it on and the
// second off. Each click must update both the mixer and the store at once, with no frame in
// between.
TEST_F(AudioSettings, SwitchingBackOnRestoresZeroDecibelsAndStoresOne) {
  SettingsRun run(data.Path());
  run.music->Click();
  EXPECT_EQ(run.Volume("music_volume"), 0.0f);
  EXPECT_EQ(run.Stored("MusicToggle"), 1);
  run.music->Click();
  EXPECT_EQ(run.Volume("music_volume"), -80.0f);
  EXPECT_EQ(run.Stored("MusicToggle"), 0);
}

}  // namespace
