#pragma once
// The rect of one UI element, placed inside its parent's rect (the canvas's for top elements).
// All coordinates are y down: anchor (0, 0) is the parent's top-left corner, (1, 1) its
// bottom-right, and a positive offset.y moves the element down. Vec3 fields use x and y only.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace engine {

template <class T>
class TypeRegistration;

class UiRect final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<UiRect> type);

  Vec3 anchorMin{0.5f, 0.5f, 0.0f};  // normalised in the parent rect; default its centre
  Vec3 anchorMax{0.5f, 0.5f, 0.0f};  // normalised; where it differs from anchorMin the element stretches
  Vec3 pivot{0.5f, 0.5f, 0.0f};  // normalised in the element's own rect: what offset places, what rotation turns about
  Vec3 offset{0.0f};             // reference px from the anchor point (anchors mixed by the pivot) to the pivot
  Vec3 size{100.0f, 100.0f, 0.0f};  // reference px; added to the stretched span on a stretched axis
  float rotation = 0.0f;            // degrees about the axis out of the screen, positive counter-clockwise

  void SetRotationDegrees(float degrees) { rotation = degrees; }
  // Rotation on the screen (degrees, counter-clockwise): its own plus its parents'; its own outside a canvas.
  float WorldRotationDegrees() const;
  // Turns the element so that its rotation on the screen becomes `degrees`.
  void SetWorldRotationDegrees(float degrees);

  // The element's rect in screen px before rotation (see UiPlacement); empty outside a canvas.
  PixelRect ScreenRect() const;
  // Whether the element, rotation included, covers `screenPoint` (screen px); false outside a canvas.
  bool Contains(Vec2 screenPoint) const;
};

}  // namespace engine
