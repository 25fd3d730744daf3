#pragma once
// The signals a terminal session must answer. While a TerminalSignals lives:
//  - SIGINT (Ctrl-C), SIGTERM and SIGHUP only ask the session to end (InterruptRequested), so
//    it ends through its quitting hooks and the terminal is restored on the normal path;
//  - a crash signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, which an uncaught exception
//    raises too, and SIGQUIT, Ctrl-\ for a session that hangs) first puts the terminal back as
//    it was, then ends the process as that signal would have.
// Signal handlers are process-wide, so at most one may live at a time.
#include <string_view>

namespace zelvorn_terminal {

class TerminalSignals {
 public:
  // Remembers the terminal's settings (of standard input) and installs the handlers. Install it
  // before the screen library starts, so that the library leaves these signals to it.
  TerminalSignals();
  // The previous handlers back.
  ~TerminalSignals();
  TerminalSignals(const TerminalSignals&) = delete;
  TerminalSignals& operator=(const TerminalSignals&) = delete;

  // The bytes a crash writes to standard output before the settings go back: leaving the
  // alternate screen, showing the cursor, plain colours. Longer sequences are cut.
  void SetResetSequence(std::string_view sequence);
  // Whether an interrupt came since the handlers were installed.
  static bool InterruptRequested();
};

}  // namespace zelvorn_terminal
