#pragma once
// One key press as the terminal reports it, free of any terminal library's codes.
namespace zelvorn_terminal {

struct TerminalKey {
  enum class Kind {
    Character,  // `character`: a printable key, the space bar included
    Up,
    Down,
    Left,
    Right,
    Enter,
    Tab,
    Resize,     // the terminal changed size: the next frame is laid out anew
    Interrupt,  // Ctrl-C, a hang-up or a termination request: end the session as `q` does
  };
  Kind kind = Kind::Character;
  char32_t character = 0;
};

}  // namespace zelvorn_terminal
