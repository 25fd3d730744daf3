#pragma once
// Where a UI element lands on the screen, worked out from its UiRect and those of its parents up
// to the canvas. Rotations turn an element and everything below it about the element's pivot.
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace engine {

class SceneObject;
class UiCanvas;
class UiRect;

struct UiPlacement {
  PixelRect rect;                // screen px before rotation, placed so that its pivot sits where it is drawn
  Vec2 pivot{0.0f};              // screen px: the point the rect turns about
  float rotationDegrees = 0.0f;  // on screen, positive counter-clockwise: the element's own plus its parents'
  float scale = 1.0f;            // screen px per reference px (the canvas's scale factor)

  // Whether the rotated rect covers `screenPoint` (screen px).
  bool Contains(Vec2 screenPoint) const;
};

// `offset` (screen px, y down) turned by `degrees` counter-clockwise as seen on the screen.
Vec2 TurnOnScreen(Vec2 offset, float degrees);

// The safe area of `canvas`, unrotated.
UiPlacement PlaceCanvas(const UiCanvas& canvas);
// `rect` laid out inside the element placed at `parent`.
UiPlacement PlaceInside(const UiPlacement& parent, const UiRect& rect);

// The canvas an object lays out against: an enabled UiCanvas on the object itself, else null.
const UiCanvas* CanvasOn(const SceneObject& object);
// The placement of `object`, through its parents up to the nearest canvas. An object below a
// canvas without a UiRect of its own fills its parent's rect. Empty when no canvas is above it.
std::optional<UiPlacement> PlacementOf(const SceneObject& object);

}  // namespace engine
