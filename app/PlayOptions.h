#pragma once
// What `zelvorn play` is asked to do: the session (as for `zelvorn run`) and the window around it.
// Header-only, so that the command line can describe `play` also in builds without the window.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "app/GameSession.h"

namespace zelvorn_app {

// Exit code of `zelvorn play` when there is no window to play in (no display, no OpenGL 3.3, or
// a build without the window), after one line naming the headless runner.
inline constexpr int kExitNoWindow = 3;

struct PlayOptions : SessionOptions {
  // Window size in screen coordinates. The default has the 9:16 shape of the UI's 1080 x 1920
  // reference, so the UI lays out exactly as designed (and scripted taps land where they land
  // headless), and at half the reference it fits on a 1080-pixel-high desktop.
  int width = 540;
  int height = 960;
  std::optional<int64_t> frames;                    // quit after this many frames; none: until closed
  std::optional<std::filesystem::path> screenshot;  // PNG of the last frame (needs `frames`)
  bool debugLines = false;                          // draw the physics world's debug lines
  // Use the session's fixed frame time, as the headless runner does; implied by a script, a
  // screenshot and a recording (a replay runs at the fixed frame time too).
  bool fixedFrameTime = false;
  bool reportFrameTime = false;  // print the median work time per frame at the end
  bool autoplay = false;         // the autoplay bot plays the level list once, to be watched

  bool UsesFixedFrameTime() const { return fixedFrameTime || script || screenshot || record || autoplay; }
};

}  // namespace zelvorn_app
