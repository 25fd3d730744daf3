#pragma once
// What of the game's log reaches the console: its warnings and errors, and with --verbose its
// information lines too (what the services say as they start, which ad was shown). The trace
// keeps every line either way.
#include <memory>

#include "engine/platform/Log.h"

namespace zelvorn_app {

class ConsoleLog {
 public:
  explicit ConsoleLog(bool verbose);

  // Whether a line of `level` goes to the console.
  static bool Shows(engine::LogLevel level, bool verbose) { return verbose || level != engine::LogLevel::Info; }

 private:
  engine::ScopedLogSink sink_;
};

}  // namespace zelvorn_app
