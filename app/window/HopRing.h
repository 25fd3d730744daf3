#pragma once
// The preview cube's hop clock in the window: a ring around the ghost cube that drains clockwise
// from the top as its next hop nears, cyan while there is time to tap and red, thicker, once the
// cell is about to go (HopClock::AboutToGo), as after a paste that left the clock nearly run
// out. Drawn under the UI, so panels cover it.
#include <optional>

#include "app/window/SceneView.h"
#include "engine/core/Math.h"

struct ImDrawList;

namespace zelvorn_window {

// Draws nothing without a running clock, or when the preview lies behind the camera.
void DrawHopRing(ImDrawList& drawList, const SceneView& view, engine::Vec2 screenSize);

}  // namespace zelvorn_window
