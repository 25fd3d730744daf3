#pragma once
// A terminal for tests and captures: keys pressed at given times, every frame kept as text.
#include <map>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/terminal/TerminalDevice.h"

namespace terminal_test {

using zelvorn_terminal::TerminalKey;

inline TerminalKey Char(char32_t c) { return {TerminalKey::Kind::Character, c}; }
inline TerminalKey Key(TerminalKey::Kind kind) { return {kind, 0}; }

class ScriptedTerminal : public zelvorn_terminal::TerminalDevice {
 public:
  // `keys`: seconds of session time -> keys pressed then. They reach the frame that starts at or
  // after that time, as script events do (frame n starts at (n - 1) * frameTime).
  ScriptedTerminal(zelvorn_terminal::TerminalSize size, double frameTime,
                   const std::multimap<double, TerminalKey>& keys)
      : size_(size) {
    for (const auto& [seconds, key] : keys) keysBefore_[zelvorn_app::FramesIn(seconds, frameTime) + 1].push_back(key);
  }

  zelvorn_terminal::TerminalSize Size() const override { return size_; }
  std::vector<TerminalKey> ReadKeys() override { return keysBefore_[++reads_]; }
  void Show(const zelvorn_terminal::TerminalFrame& frame) override { frames_.push_back(frame.Text()); }

  const std::vector<std::string>& Frames() const { return frames_; }

 private:
  zelvorn_terminal::TerminalSize size_;
  std::map<int64_t, std::vector<TerminalKey>> keysBefore_;  // frame number -> keys read just before it
  int64_t reads_ = 0;
  std::vector<std::string> frames_;
};

}  // namespace terminal_test
