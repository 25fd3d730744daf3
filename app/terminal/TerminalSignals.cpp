#include "app/terminal/TerminalSignals.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

namespace zelvorn_terminal {

namespace {

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

// What the handlers need, kept where a handler may reach it: only plain data, written before the
// handlers are installed or while no signal can reach them.
struct HandlerState {
  volatile std::sig_atomic_t interrupted = 0;
  bool haveSettings = false;
  termios settings{};
  char reset[256] = {};
  size_t resetLength = 0;
  struct sigaction previous[sizeof(kInterrupts) / sizeof(int) + sizeof(kCrashes) / sizeof(int)] = {};
};
HandlerState state;

void OnInterrupt(int) { state.interrupted = 1; }

// Only async-signal-safe calls: write, tcsetattr, sigaction, raise.
void OnCrash(int signal) {
  if (state.resetLength > 0) {
    [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, state.reset, state.resetLength);
  }
  if (state.haveSettings) tcsetattr(STDIN_FILENO, TCSANOW, &state.settings);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  raise(signal);
}

void Install(int signal, void (*handler)(int), struct sigaction& previous) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, &previous);
}

}  // namespace

TerminalSignals::TerminalSignals() {
  state.interrupted = 0;
  state.resetLength = 0;
  state.haveSettings = tcgetattr(STDIN_FILENO, &state.settings) == 0;
  size_t slot = 0;
  for (const int signal : kInterrupts) Install(signal, OnInterrupt, state.previous[slot++]);
  for (const int signal : kCrashes) Install(signal, OnCrash, state.previous[slot++]);
}

TerminalSignals::~TerminalSignals() {
  size_t slot = 0;
  for (const int signal : kInterrupts) sigaction(signal, &state.previous[slot++], nullptr);
  for (const int signal : kCrashes) sigaction(signal, &state.previous[slot++], nullptr);
  state.resetLength = 0;
}

void TerminalSignals::SetResetSequence(std::string_view sequence) {
  state.resetLength = 0;  // a crash meanwhile writes nothing rather than half a sequence
  const size_t length = std::min(sequence.size(), sizeof(state.reset));
  std::memcpy(state.reset, sequence.data(), length);
  state.resetLength = length;
}

bool TerminalSignals::InterruptRequested() { return state.interrupted != 0; }

}  // namespace zelvorn_terminal
