/*
 * Turns a scenario into one run of the program and the run's files back into JSON. Play stores the
 * level index in a new data folder and hands that folder to PlayIn, which writes the input script,
 * runs the command line and parses trace and dump into a Run. Events, First and Object then search
 * that Run in memory. Trace and dump lie in a temporary folder, so they are read before PlayIn
 * returns.
 */
#include "tests/scenarios/Scenario.h"

#include <fstream>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "tests/app/RunZelvorn.h"
#include "tests/engine/platform/TempFolder.h"

namespace scenario {

namespace fs = std::filesystem;

std::vector<nlohmann::json> Run::Events(const std::string& kind, const std::string& object) const {
  std::vector<nlohmann::json> out;
  for (const auto& e : events)
    if (e["event"] == kind && (object.empty() || e.value("object", "") == object)) out.push_back(e);
  return out;
}

int Run::First(const std::string& kind, const std::string& object) const {
  for (size_t i = 0; i < events.size(); ++i)
    if (events[i]["event"] == kind && (object.empty() || events[i].value("object", "") == object))
      return static_cast<int>(i);
  return -1;
}

nlohmann::json Run::Object(const std::string& path) const {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  return nullptr;
}

Run Play(Level level, const std::string& script, double seconds, uint64_t seed) {
  const engine::test::TempFolder temp;
  fs::create_directories(temp.Path() / "data");
  // Has to happen before the launch, because the game picks its level from this stored index.
  engine::Preferences::Open(temp.Path() / "data" / "prefs.sqlite3").SetInt("Levels_Levels_System", level);
  return PlayIn(temp.Path() / "data", script, seconds, seed);
}

Run PlayIn(const fs::path& dataDir, const std::string& script, double seconds, uint64_t seed,
           const std::string& scene) {
  const engine::test::TempFolder temp;
  const fs::path& dir = temp.Path();
  // The unnamed stream closes at the end of the statement, so the script is written out before the
  // runner reads it.
  std::ofstream(dir / "inputs.txt") << script;

  Run run;
  const fs::path stage = fs::path(ZELVORN_SOURCE_DIR) / "tests/scenarios/stage.json";
  std::ostringstream args;
  args << "run --scene " << (scene.empty() ? stage.string() : scene) << " --seed " << seed << " --seconds " << seconds
       << " --script " << (dir / "inputs.txt") << " --data-dir " << dataDir << " --trace " << (dir / "trace.jsonl")
       << " --dump " << (dir / "dump.json");
  run.exitCode = app_test::RunZelvorn(args.str(), dir / "output.txt");
  run.output = app_test::ReadFile(dir / "output.txt");
  std::istringstream lines(app_test::ReadFile(dir / "trace.jsonl"));
  for (std::string line; std::getline(lines, line);) run.events.push_back(nlohmann::json::parse(line));
  const std::string dump = app_test::ReadFile(dir / "dump.json");
  // An empty dump leaves run.dump null instead of throwing in parse.
  if (!dump.empty()) run.dump = nlohmann::json::parse(dump);
  return run;
}

}  // namespace scenario
