/*
 * Passes each line to stderr and then to the registered sinks, all under one process-wide lock.
 * ScopedLogSink adds its sink on construction and takes it out by id on destruction, while a
 * shared count decides whether stderr is written. LogCapture is such a sink with its own lock, so
 * its lines can be read while other threads log.
 */
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct RegisteredSink {
  // Identifies the entry for removal, as std::function objects cannot be compared with each other.
  std::size_t id;
  LogSink sink;
};

struct LogRegistry {
  std::mutex mutex;
  std::vector<RegisteredSink> sinks;
  std::size_t nextId = 1;
  int silencers = 0;  // ScopedLogSinks alive that switched the stderr sink off
};

// Never destroyed, so that code running during static destruction can still log.
LogRegistry& Registry() {
  // Built on first use, so logging also works during static initialization.
  static LogRegistry* registry = new LogRegistry;
  return *registry;
}

void WriteToStderr(LogLevel level, std::string_view text) {
  std::string line;
  // The longest level name has 7 characters; ": " and the newline bring the extra to 10.
  line.reserve(text.size() + 10);
  line.append(LogLevelName(level)).append(": ").append(text).push_back('\n');
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "error";
}

void Log(LogLevel level, std::string_view text) {
  LogRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  if (registry.silencers == 0) {
    WriteToStderr(level, text);
  }
  for (const RegisteredSink& registered : registry.sinks) {
    registered.sink(level, text);
  }
}

void LogInfo(std::string_view text) { Log(LogLevel::Info, text); }
void LogWarning(std::string_view text) { Log(LogLevel::Warning, text); }
void LogError(std::string_view text) { Log(LogLevel::Error, text); }

ScopedLogSink::ScopedLogSink(LogSink sink, DefaultLogSink defaultSink) : defaultSink_(defaultSink) {
  LogRegistry& registry = Registry();
  std::lock_guard lock(registry.mutex);
  id_ = registry.nextId++;
  registry.sinks.push_back({id_, std::move(sink)});
  if (defaultSink_ == DefaultLogSink::Silence) {
    ++registry.silencers;
  }
}

ScopedLogSink::~ScopedLogSink() {
  LogRegistry& registry = Registry();
  // Waits for a Log call in progress on another thread, so once this destructor returns the sink
  // is neither running nor called again.
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.sinks, [this](const RegisteredSink& registered) { return registered.id == id_; });
  if (defaultSink_ == DefaultLogSink::Silence) {
    --registry.silencers;
  }
}

// Lines may arrive as soon as the sink is registered; mutex_ and lines_ are declared before sink_
// and so already exist.
LogCapture::LogCapture(DefaultLogSink defaultSink)
    : sink_([this](LogLevel level, std::string_view text) { Record(level, text); }, defaultSink) {}

void LogCapture::Record(LogLevel level, std::string_view text) {
  // Taken while the log's lock is held, so code holding mutex_ must not log: the two locks would
  // be taken in opposite orders.
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.level == level && line.text == text; }));
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace engine
