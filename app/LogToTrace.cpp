/*
 * Passes log lines from the sink to the run trace. The thread that constructs the object counts as
 * the main one: its lines are recorded at once, others wait in `held_` until WriteHeld.
 */
#include "app/LogToTrace.h"

#include "engine/core/Engine.h"

namespace zelvorn_app {

LogToTrace::LogToTrace(engine::Engine& engine)
    : engine_(engine), sink_([this](engine::LogLevel level, std::string_view text) { Take(level, text); }) {}

void LogToTrace::Take(engine::LogLevel level, std::string_view text) {
  if (std::this_thread::get_id() != mainThread_) {
    std::lock_guard lock(heldMutex_);
    held_.emplace_back(level, std::string(text));
    return;
  }
  engine_.GetTrace().Record(engine_.GetTime().Frame(), "log",
                            {{"level", engine::LogLevelName(level)}, {"text", std::string(text)}});
}

void LogToTrace::WriteHeld() {
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  {
    std::lock_guard lock(heldMutex_);
    // Swapping keeps the lock short, so logging threads do not wait while lines are recorded. Held
    // lines get the frame of writing.
    lines.swap(held_);
  }
  for (const auto& [level, text] : lines)
    engine_.GetTrace().Record(engine_.GetTime().Frame(), "log",
                              {{"level", engine::LogLevelName(level)}, {"text", text}});
}

}  // namespace zelvorn_app
