#pragma once
// Merging what a screen (the window, the terminal) heard into the engine's pending input.
#include "engine/core/FrameInput.h"

namespace zelvorn_app {

// Adds `from`'s keys, taps and clicks after those already in `to`; its focus change, if any,
// replaces `to`'s (the last change before a frame wins).
void AppendInput(engine::FrameInput& to, engine::FrameInput&& from);

}  // namespace zelvorn_app
