// What the player sets survives a relaunch with the same data folder: the audio toggles and the
// finished tutorial, played through the real level scene.
#include <gtest/gtest.h>

#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace {

const char* kSoundToggle = "/Canvas/Settings Panel/Card/Sound Toggle";

// A pref event records a write to the store, so an empty result means that the key was not written
// in this run, whatever an earlier run left there.
std::vector<nlohmann::json> Prefs(const scenario::Run& run, const std::string& key) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.Events("pref"))
    if (e["key"] == key) out.push_back(e);
  return out;
}

std::vector<nlohmann::json> Mixer(const scenario::Run& run, const std::string& parameter) {
  std::vector<nlohmann::json> out;
  for (const auto& e : run.Events("mixer"))
    if (e["parameter"] == parameter) out.push_back(e);
  return out;
}

TEST(Relaunch, SoundSwitchedOffAndAFinishedTutorialStaySoInTheNextRun) {
  const engine::test::TempFolder data;
  // The clicks start at 2.1 s, after the loading screen has closed; the tutorial is ended first,
  // and the settings are then opened, switched and closed.
  const std::string firstScript =
      "2.1 click /Canvas/Tutorial/Tutorial Panel\n"
      "2.3 click /Canvas/Gear Button\n"
      "2.5 click " +
      std::string(kSoundToggle) +
      "\n"
      "2.7 click /Canvas/Settings Panel/Card/Close Button\n";
  const auto first = scenario::PlayIn(data.Path(), firstScript, 3.0, 1, "0");
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const int click = first.First("ui_click", kSoundToggle);
  ASSERT_GE(click, 0);
  EXPECT_GT(first.First("active", "/Canvas/Loading Screen"), 0) << "the loading screen closes first";
  EXPECT_EQ(first.Events("active", "/Canvas/Tutorial/Tutorial Panel").front()["active"], true);
  const auto sound = Prefs(first, "SoundFXToggle");
  ASSERT_EQ(sound.size(), 1u) << "nothing is stored before the player touches a toggle";
  EXPECT_EQ(sound[0]["value"], "0");
  // Switching off stores 0 and turns the sfx volume down to -80 dB; the next run must set the same
  // level.
  EXPECT_EQ(Mixer(first, "sfx_volume").at(0)["db"], -80.0);
  EXPECT_TRUE(Prefs(first, "MusicToggle").empty());
  EXPECT_EQ(Prefs(first, "state").at(0)["value"], "1");

  // Nothing is clicked in this run, so a mixer change can only come from the stored setting.
  const auto next = scenario::PlayIn(data.Path(), "", 3.0, 1, "0");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  const auto restored = Mixer(next, "sfx_volume");
  ASSERT_FALSE(restored.empty());
  EXPECT_EQ(restored[0]["db"], -80.0);
  EXPECT_LE(restored[0]["frame"].get<int>(), 1) << "restored before the first frame's play";
  EXPECT_TRUE(Mixer(next, "music_volume").empty()) << "music was never stored, so never set";
  EXPECT_TRUE(Prefs(next, "MusicToggle").empty());
  // The panel may be switched off again here, and no event at all passes too; only an event that
  // shows it fails.
  for (const auto& e : next.Events("active", "/Canvas/Tutorial/Tutorial Panel"))
    EXPECT_EQ(e["active"], false) << "the finished tutorial never shows again";
}

}  // namespace
