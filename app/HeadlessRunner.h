#pragma once
// `zelvorn run`: plays a scene without a window, with a seed, a fixed frame time and an input
// script, and writes a trace of JSON lines and a final state dump. The same arguments give
// the same bytes. It ends with one summary line on stdout (scene, level, frames, pastes, how the
// level came out and why) unless asked to be quiet.
#include <cstdint>
#include <optional>

#include "app/GameSession.h"

namespace zelvorn_app {

struct RunOptions : SessionOptions {
  std::optional<double> seconds;  // run length in seconds of run time ...
  std::optional<int64_t> frames;  // ... or in frames; default 10 s, or up to the script's quit
  bool quiet = false;             // no summary line
};

// Returns the process exit code: 0 after a run, 2 for a refused scene, script, file or folder.
int RunHeadless(const RunOptions& options);

}  // namespace zelvorn_app
