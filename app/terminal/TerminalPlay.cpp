/*
 * Decides whether play uses the terminal, and runs a session there from opening the screen to the
 * exit code. While the screen is open, log lines and the error text are only collected. They are
 * printed after the session and then the terminal have been destroyed, so the order of the closing
 * steps matters.
 */
#include "app/terminal/TerminalPlay.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "app/ConsoleLog.h"
#include "app/terminal/CursesTerminal.h"
#include "app/terminal/TerminalLoop.h"
#include "engine/platform/Log.h"

namespace zelvorn_terminal {

namespace {

// A variable that is set but empty counts as not set.
bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

void PrintHeld(const engine::LogCapture& held, bool verbose) {
  for (const engine::LogLine& line : held.Lines())
    if (zelvorn_app::ConsoleLog::Shows(line.level, verbose))
      std::cerr << engine::LogLevelName(line.level) << ": " << line.text << '\n';
}

}  // namespace

bool PlaysInTerminal(bool asked) {
  if (asked) return true;
  const bool display = Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("SDL_VIDEODRIVER");
  return !display && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

int RunTerminal(const zelvorn_app::PlayOptions& options) {
  if (options.screenshot) {
    std::cerr << "zelvorn play: --screenshot needs the window, not the terminal\n";
    return 2;
  }
  // Declared before the terminal that is opened with it, so it is destroyed after it.
  TerminalSignals signals;
  std::string error;
  std::unique_ptr<CursesTerminal> terminal = CursesTerminal::Open(signals, error);
  if (!terminal) {
    std::cerr << "zelvorn play: cannot play in the terminal: " << error
              << "; the headless runner plays without one: zelvorn run --help\n";
    return zelvorn_app::kExitNoWindow;
  }
  // Held while the game has the screen: a line written to it would tear the frame.
  engine::LogCapture held;
  int exitCode = 0;
  std::unique_ptr<zelvorn_app::GameSession> session = zelvorn_app::GameSession::Start(options, error);
  if (!session) {
    // Only stored here, because the terminal still has the screen; it is printed at the end.
    error = "error: " + error;
    exitCode = 2;
  } else {
    try {
      PlayInTerminal(*session, *terminal, options);
    } catch (const std::exception& e) {
      error = std::string("error: ") + e.what();
      exitCode = 1;
    }
  }
  // The session goes first, while log lines are still captured; the terminal must go before
  // PrintHeld writes to the error stream.
  session.reset();
  terminal.reset();
  PrintHeld(held, options.verbose);
  if (exitCode != 0) std::cerr << error << '\n';
  return exitCode;
}

}  // namespace zelvorn_terminal
