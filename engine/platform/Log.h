#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// "info", "warning" or "error": the prefix of the default stderr line.
std::string_view LogLevelName(LogLevel level);

// Receives every logged line; the text is only valid during the call. Called under the
// log's lock, so it must not log itself (that would deadlock).
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Sends one line to every registered sink, in registration order; callable from any thread.
void Log(LogLevel level, std::string_view text);
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Whether the built-in sink that writes "level: text" lines to stderr stays on.
enum class DefaultLogSink { Keep, Silence };

// Registers a sink for the lifetime of this object; with DefaultLogSink::Silence the
// stderr sink is off until every silencing ScopedLogSink has gone.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink sink, DefaultLogSink defaultSink = DefaultLogSink::Keep);
  ~ScopedLogSink();
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  std::size_t id_;
  DefaultLogSink defaultSink_;
};

struct LogLine {
  LogLevel level;
  std::string text;
  bool operator==(const LogLine&) const = default;
};

// Records every line logged during its lifetime (from any thread); by default it also
// silences stderr so test output stays readable.
class LogCapture {
 public:
  explicit LogCapture(DefaultLogSink defaultSink = DefaultLogSink::Silence);

  // How many recorded lines have exactly this level and text.
  std::size_t Count(LogLevel level, std::string_view text) const;
  // A copy of the recorded lines, oldest first.
  std::vector<LogLine> Lines() const;

 private:
  void Record(LogLevel level, std::string_view text);

  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  ScopedLogSink sink_;  // declared last: unregistered before the lines it writes to go away
};

}  // namespace engine
