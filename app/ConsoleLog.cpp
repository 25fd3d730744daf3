/*
 * Installs a log sink for as long as the ConsoleLog lives, writing each line that Shows lets
 * through to stderr as level name, colon and text.
 */
#include "app/ConsoleLog.h"

#include <cstdio>
#include <string>

namespace zelvorn_app {

ConsoleLog::ConsoleLog(bool verbose)
    : sink_(
          [verbose](engine::LogLevel level, std::string_view text) {
            if (!Shows(level, verbose)) return;
            std::string line(engine::LogLevelName(level));
            line.append(": ").append(text).append("\n");
            std::fwrite(line.data(), 1, line.size(), stderr);
          },
          engine::DefaultLogSink::Silence) {}

}  // namespace zelvorn_app
