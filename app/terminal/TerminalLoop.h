#pragma once
// The terminal session's frames, as the window runs its own: each frame the keys become the
// engine's pending input (unless a script drives the session: then the script alone does, as for
// `zelvorn run`, and only `q` and interrupts are heard), the script's due events follow, the
// engine runs one frame, and the scene is read, laid out and shown. `q`, an interrupt, the
// script's quit or the last of `frames` ends the session with its quitting hooks
// (GameSession::Finish). The view holds no game state: it reads the scene after every frame.
#include "app/GameSession.h"
#include "app/PlayOptions.h"
#include "app/terminal/TerminalDevice.h"

namespace zelvorn_terminal {

// Plays `session` on `device` until one of the ends above, then finishes the session. Frames take
// the fixed frame time when the options ask for it (PlayOptions::UsesFixedFrameTime), else the
// measured one; free-running sessions without a frame bound are capped at 60 frames a second.
void PlayInTerminal(zelvorn_app::GameSession& session, TerminalDevice& device, const zelvorn_app::PlayOptions& options);

}  // namespace zelvorn_terminal
