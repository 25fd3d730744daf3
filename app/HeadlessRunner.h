#pragma once
// `zelvorn run`: plays a scene without a window, with a seed, a fixed frame time and an input
// script, and writes a trace of JSON lines and a final state dump. The same arguments give
// the same bytes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zelvorn_app {

struct RunOptions {
  std::string scene = "0";                 // a build index, or an asset-relative scene file
  uint64_t seed = 1;                       // the shared random generator's seed
  double frameTime = 1.0 / 60.0;           // seconds per frame, fixed
  std::optional<double> seconds;           // run length in seconds of run time ...
  std::optional<int64_t> frames;           // ... or in frames; default 10 s
  std::optional<std::filesystem::path> script;
  std::optional<std::filesystem::path> dataDir;  // else the data folder rules of the engine
  std::optional<std::filesystem::path> trace;
  std::optional<std::filesystem::path> dump;
  std::optional<std::filesystem::path> assets;   // default: the source tree's assets/
};

// Returns the process exit code: 0 after a run, 2 for bad arguments or a refused scene or script.
int RunHeadless(const RunOptions& options);

}  // namespace zelvorn_app
