#pragma once
// The screen and keyboard the terminal session plays on: the real terminal (CursesTerminal), or
// a scripted stand-in in tests.
#include <vector>

#include "app/terminal/TerminalFrame.h"
#include "app/terminal/TerminalKey.h"

namespace zelvorn_terminal {

struct TerminalSize {
  int columns = 80;
  int rows = 24;
};

class TerminalDevice {
 public:
  virtual ~TerminalDevice() = default;
  // The size the next frame is laid out for.
  virtual TerminalSize Size() const = 0;
  // Every key pressed since the last call, oldest first; never waits.
  virtual std::vector<TerminalKey> ReadKeys() = 0;
  // Puts `frame` on the screen (it was laid out for Size()).
  virtual void Show(const TerminalFrame& frame) = 0;
};

}  // namespace zelvorn_terminal
