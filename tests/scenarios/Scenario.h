#pragma once
// Runs one level of tests/scenarios/stage.json through the real `zelvorn run` and reads back its
// trace and final dump. The stage lists the scenario levels; the level to play is chosen the way
// the game chooses it, through the stored level index.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scenario {

// Level indices of the stage, in the order of its level list.
enum Level {
  kKillZone = 0,
  kBoxedIn,
  kCountdown,
  kBlockBudget,
  kWinZone,
  kLoseThenWin,
  kEmptySpawner,
  kFixedPreview,
  kOffGrid,
  kEconomyCorridor,  // a corridor to the right: every tap pastes on the next cell, past gold and powers
  kSlowMotion,       // open space with a slow-motion pickup on every neighbour of the start
};

struct Run {
  int exitCode = -1;
  std::string output;                  // what the runner printed
  std::vector<nlohmann::json> events;  // the trace, one object a line
  nlohmann::json dump;                 // the final state

  // Events of `kind`, optionally only those whose "object" is `object`.
  std::vector<nlohmann::json> Events(const std::string& kind, const std::string& object = "") const;
  // Index in `events` of the first event of `kind` (and object), or -1.
  int First(const std::string& kind, const std::string& object = "") const;
  // The dumped object at `path`, or null.
  nlohmann::json Object(const std::string& path) const;
};

// Plays `level` for `seconds` with the given input script (the runner's script format).
Run Play(Level level, const std::string& script, double seconds, uint64_t seed = 1);
// The same with the data folder `dataDir` as it stands, stored progress and level index included,
// so that runs can follow one another like launches of the game. `scene`: a build index or a
// scene file for `--scene`; empty for the stage.
Run PlayIn(const std::filesystem::path& dataDir, const std::string& script, double seconds, uint64_t seed = 1,
           const std::string& scene = "");

}  // namespace scenario
