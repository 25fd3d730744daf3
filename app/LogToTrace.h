#pragma once
// Copies log lines into the run trace as "log" events. Lines logged on other threads (SDK
// workers) are held and written by the main thread at the end of its frame, so the trace
// never races with the main thread's own events.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/Log.h"

namespace engine {
class Engine;
}

namespace zelvorn_app {

class LogToTrace : public engine::EngineSystem {
 public:
  explicit LogToTrace(engine::Engine& engine);
  void RecordPhase() override { WriteHeld(); }
  void WriteHeld();  // main thread

 private:
  void Take(engine::LogLevel level, std::string_view text);

  engine::Engine& engine_;
  std::thread::id mainThread_ = std::this_thread::get_id();
  std::mutex heldMutex_;
  std::vector<std::pair<engine::LogLevel, std::string>> held_;
  engine::ScopedLogSink sink_;  // last: unregistered before the rest goes away
};

}  // namespace zelvorn_app
