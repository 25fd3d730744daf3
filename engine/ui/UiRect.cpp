/*
 * Answers where an element is on the screen by working out its placement from its ancestors on
 * every call. Nothing is cached, so a change to a parent shows at the next question.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

float UiRect::WorldRotationDegrees() const {
  const auto placement = PlacementOf(Object());
  return placement ? placement->rotationDegrees : rotation;
}

// Adds only the difference, which leaves the parents' share alone: 10 of its own under 30 shows as
// 40, so asking for 90 adds 50 and makes its own 60.
void UiRect::SetWorldRotationDegrees(float degrees) { rotation += degrees - WorldRotationDegrees(); }

PixelRect UiRect::ScreenRect() const {
  const auto placement = PlacementOf(Object());
  return placement ? placement->rect : PixelRect{};
}

bool UiRect::Contains(Vec2 screenPoint) const {
  const auto placement = PlacementOf(Object());
  return placement && placement->Contains(screenPoint);
}

void UiRect::Describe(TypeRegistration<UiRect> type) {
  type.Field("anchorMin", &UiRect::anchorMin)
      .Field("anchorMax", &UiRect::anchorMax)
      .Field("pivot", &UiRect::pivot)
      .Field("offset", &UiRect::offset)
      .Field("size", &UiRect::size)
      .Field("rotation", &UiRect::rotation)
      .Operation("SetRotationDegrees", &UiRect::SetRotationDegrees);
}

}  // namespace engine
