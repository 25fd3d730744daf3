#pragma once
// `zelvorn run`: plays a scene without a window, with a seed, a fixed frame time and an input
// script, and writes a trace of JSON lines and a final state dump. The same arguments give
// the same bytes. It ends with one summary line on stdout (scene, level, frames, pastes, how the
// level came out and why) unless asked to be quiet.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/AutoplayBot.h"
#include "app/GameSession.h"

namespace zelvorn_app {

struct RunOptions : SessionOptions {
  std::optional<double> seconds;  // run length in seconds of run time ...
  std::optional<int64_t> frames;  // ... or in frames; default 10 s, up to the script's quit, or until the bot is done
  bool quiet = false;             // no summary line
  std::optional<AutoplayOptions> autoplay;  // a bot plays; exit 1 unless it wins the list, or plays every attempt
  // Each frame's wall-clock work in microseconds, one a line, written here at the end: for the
  // benchmarks only, it never reaches the trace.
  std::optional<std::filesystem::path> frameTimes;
};

// Returns the process exit code: 0 after a run, 2 for a refused scene, script, file or folder, 1
// for an autoplay run that did not win every level or play every attempt.
int RunHeadless(const RunOptions& options);

}  // namespace zelvorn_app
