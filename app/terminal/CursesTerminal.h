#pragma once
// The real terminal, through ncurses: the frames drawn in colour where the terminal has colours,
// the keys read without waiting, resizes heard. The terminal goes back as it was when this is
// destroyed; TerminalSignals covers interrupts and crashes.
#include <memory>
#include <string>

#include "app/terminal/TerminalDevice.h"
#include "app/terminal/TerminalSignals.h"

struct screen;  // ncurses' SCREEN

namespace zelvorn_terminal {

class CursesTerminal : public TerminalDevice {
 public:
  // Takes over the terminal of standard input and output; nullptr with `error` saying why when
  // they are not a terminal or ncurses cannot drive it. `signals` must outlive the result.
  static std::unique_ptr<CursesTerminal> Open(TerminalSignals& signals, std::string& error);
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  TerminalSize Size() const override;
  // Also an Interrupt key once TerminalSignals heard one.
  std::vector<TerminalKey> ReadKeys() override;
  void Show(const TerminalFrame& frame) override;

 private:
  explicit CursesTerminal(screen* handle) : screen_(handle) {}
  screen* screen_;
  bool hasColors_ = false;
  bool interruptReported_ = false;
};

}  // namespace zelvorn_terminal
