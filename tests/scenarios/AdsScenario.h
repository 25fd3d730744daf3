#pragma once
// The level scene played through the real `zelvorn run` with ads: a fresh data folder per run,
// deployment settings and remote values of the test's choosing, the trace read back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/scenarios/Scenario.h"

namespace ads_scenario {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kFrame = 1.0 / 60.0;
inline const std::string kPopup = "/Services/Ads Canvas/Ads Warning";
inline const std::string kSkip = "/Canvas/Skip Level Button";

struct AdsRun : scenario::Run {
  std::string analyticsFile;  // analytics.jsonl of the data folder

  double SecondsOf(const json& event) const { return event["frame"].get<double>() * kFrame; }
  // Seconds of the first event of `kind` (and object), or -1.
  double FirstTime(const std::string& kind, const std::string& object = "") const {
    const int index = First(kind, object);
    return index < 0 ? -1.0 : SecondsOf(events[index]);
  }
  std::vector<json> Ads(const std::string& what, const std::string& format = "") const {
    std::vector<json> found;
    for (const json& e : Events("ad"))
      if (e["what"] == what && (format.empty() || e.value("format", "") == format)) found.push_back(e);
    return found;
  }
  double ValuesSeen() const {
    for (const json& e : Events("log"))
      if (e["text"].get<std::string>().starts_with("Remote data loaded")) return SecondsOf(e);
    return -1.0;
  }
  int SceneLoads() const { return static_cast<int>(Events("scene_load").size()); }
};

// The deployment settings of the sample file with `edit` applied.
inline json Settings(const std::function<void(json&)>& edit = {}) {
  json settings = json::parse(std::ifstream(ZELVORN_SOURCE_DIR "/config/settings.json"));
  if (edit) edit(settings);
  return settings;
}

class AdsScenario : public ::testing::Test {
 protected:
  // Plays the level scene for `seconds` from a fresh data folder holding `remoteValues` (none:
  // the assets' values with interstitials at any time, "inter_at_level_end" false), with
  // `settings` and the input `script`.
  AdsRun Play(double seconds, const json& remoteValues, const json& settings, const std::string& script = "",
              uint64_t seed = 1, const std::string& name = "run") {
    const fs::path dir = temp / name;
    fs::create_directories(dir / "data");
    // A player who has finished the tutorial: the script's taps reach the level.
    {
      engine::Preferences prefs = engine::Preferences::Open(dir / "data" / "prefs.sqlite3");
      prefs.SetInt("state", 1);
      if (startLevel > 0) prefs.SetInt("Levels_Levels_System", startLevel);
    }
    json values = remoteValues;
    if (values.is_null()) {
      values = json::parse(std::ifstream(ZELVORN_SOURCE_DIR "/assets/remote_config.json"));
      values["inter_at_level_end"] = false;
    }
    std::ofstream(dir / "data" / "remote_config.json") << values.dump();
    std::ofstream(dir / "settings.json") << settings.dump();
    std::ofstream(dir / "inputs.txt") << script;
    std::ostringstream args;
    args << "run --scene 0 --seed " << seed << " --seconds " << seconds << " --settings " << (dir / "settings.json")
         << " --script " << (dir / "inputs.txt") << " --data-dir " << (dir / "data") << " --trace "
         << (dir / "trace.jsonl") << " --dump " << (dir / "dump.json");
    AdsRun run;
    run.exitCode = app_test::RunZelvorn(args.str(), dir / "output.txt");
    run.output = app_test::ReadFile(dir / "output.txt");
    std::istringstream lines(app_test::ReadFile(dir / "trace.jsonl"));
    for (std::string line; std::getline(lines, line);) run.events.push_back(json::parse(line));
    run.analyticsFile = app_test::ReadFile(dir / "data" / "analytics.jsonl");
    if (const std::string dump = app_test::ReadFile(dir / "dump.json"); !dump.empty()) run.dump = json::parse(dump);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run;
  }
  engine::test::TempFolder temp;
  int startLevel = 0;  // the stored level index the runs start from
};

}  // namespace ads_scenario
