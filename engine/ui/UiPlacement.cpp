#include "engine/ui/UiPlacement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

Vec2 XY(Vec3 v) { return {v.x, v.y}; }

}  // namespace

Vec2 TurnOnScreen(Vec2 offset, float degrees) {
  // With y pointing down, a turn that looks counter-clockwise is a clockwise one in y-up terms.
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  // (1, 0) turned by 90 degrees becomes (0, -1): from right to up, as y points down.
  return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

bool UiPlacement::Contains(Vec2 screenPoint) const {
  // Turns the point back about the pivot instead of turning the rect, so the plain axis-aligned
  // test is enough.
  return rect.Contains(pivot + TurnOnScreen(screenPoint - pivot, -rotationDegrees));
}

UiPlacement PlaceCanvas(const UiCanvas& canvas) {
  const PixelRect area = canvas.SafeArea();
  return UiPlacement{.rect = area, .pivot = area.Center(), .scale = canvas.Scale()};
}

// Divides by parent.scale, which must not be zero.
UiPlacement PlaceInside(const UiPlacement& parent, const UiRect& rect) {
  // Laid out in reference px inside the parent's unrotated rect, then carried round the parent's pivot.
  const Vec2 parentSize = parent.rect.size / parent.scale;
  const Vec2 anchorMin = parentSize * XY(rect.anchorMin);
  const Vec2 anchorMax = parentSize * XY(rect.anchorMax);
  const Vec2 pivot = XY(rect.pivot);
  // Equal anchors leave only `size`. With anchors 0 and 1 in a parent 1080 wide, a size of -40
  // gives 1040.
  const Vec2 size = (anchorMax - anchorMin) + XY(rect.size);
  const Vec2 pivotInParent = anchorMin + (anchorMax - anchorMin) * pivot + XY(rect.offset);

  const Vec2 unturnedPivot = parent.rect.min + pivotInParent * parent.scale;
  const Vec2 screenPivot = parent.pivot + TurnOnScreen(unturnedPivot - parent.pivot, parent.rotationDegrees);
  const Vec2 screenSize = size * parent.scale;
  // The corner is worked back from the turned pivot, so this rect is stored unrotated too and
  // children can be placed in it the same way.
  return UiPlacement{.rect = {.min = screenPivot - pivot * screenSize, .size = screenSize},
                     .pivot = screenPivot,
                     .rotationDegrees = parent.rotationDegrees + rect.rotation,
                     .scale = parent.scale};
}

const UiCanvas* CanvasOn(const SceneObject& object) {
  const UiCanvas* canvas = object.GetComponent<UiCanvas>();
  return canvas && canvas->Enabled() ? canvas : nullptr;
}

std::optional<UiPlacement> PlacementOf(const SceneObject& object) {
  // Checked before the parents, so a nested canvas starts again from the full screen.
  if (const UiCanvas* canvas = CanvasOn(object)) return PlaceCanvas(*canvas);
  if (!object.Parent()) return std::nullopt;
  std::optional<UiPlacement> parent = PlacementOf(*object.Parent());
  if (!parent) return std::nullopt;
  const UiRect* rect = object.GetComponent<UiRect>();
  return rect ? PlaceInside(*parent, *rect) : parent;
}

}  // namespace engine
