#pragma once
// `zelvorn play`: one game session in a desktop window. Each frame: the window's events become
// the engine's pending input (unless a script drives the session: then the script alone does, as
// for `zelvorn run`, and only closing the window is heard), the script's due events follow, the
// engine runs one frame, and the frame is drawn. Closing the window, the script's quit or the
// last of `frames` ends the session with its quitting hooks (GameSession::Finish).
#include "app/PlayOptions.h"

namespace zelvorn_window {

// The process exit code: 0 after a session (also when the window was closed), 1 when the
// screenshot could not be written, 2 for a refused scene, script or trace file, zelvorn_app::kExitNoWindow
// (after one line naming the headless runner) when there is no window to play in.
int RunPlay(const zelvorn_app::PlayOptions& options);

}  // namespace zelvorn_window
