#pragma once
// `zelvorn play` in the terminal: the session of the window, drawn with ncurses. Chosen with
// `--terminal`, or by itself where there is no display to open a window on.
#include "app/PlayOptions.h"

namespace zelvorn_terminal {

// Whether `play` goes to the terminal: `asked` (the `--terminal` flag), or no display is named
// (no DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER) while standard input and output are a terminal.
bool PlaysInTerminal(bool asked);

// The process exit code: 0 after a session, 1 when play stopped on an error (after the terminal
// is restored), 2 for a refused scene, script or trace file or for `--screenshot`, which needs the
// window, zelvorn_app::kExitNoWindow (after one line naming the headless runner) when standard
// input and output are not a terminal. Log lines logged while the game has the screen are printed
// once the terminal is restored.
int RunTerminal(const zelvorn_app::PlayOptions& options);

}  // namespace zelvorn_terminal
