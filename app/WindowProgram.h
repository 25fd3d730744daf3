#pragma once
// `zelvorn play` in a window runs in a program of its own beside `zelvorn`, so that the headless
// runner, the terminal view and --help start without the window, audio and GL libraries.

namespace zelvorn_app {

// The window program's file name, in the folder of the running program.
inline constexpr const char* kWindowProgram = "zelvorn-window";

// Replaces this process with the window program, given the same arguments. Returns only when
// that fails: kExitNoWindow after one line naming the program and the reason.
int ExecWindowProgram(char** argv);

}  // namespace zelvorn_app
