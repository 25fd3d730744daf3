#pragma once
// The root of a UI tree. Its rect is the screen's safe area (the whole screen unless the window
// keeps a strip for itself, such as the ad banner's); the elements below it are laid out in
// reference pixels, which the canvas turns into screen pixels with one scale factor:
//   scale = min(area.x / reference.x, area.y / reference.y)
// so the whole reference area always fits in the safe area, and on one of another shape the
// spare room goes to the stretched elements (everything anchors to the area's edges).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PixelRect.h"

namespace engine {

template <class T>
class TypeRegistration;

class UiCanvas final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<UiCanvas> type);

  Vec3 referenceSize{1080.0f, 1920.0f, 0.0f};  // x, y used: reference px (portrait phone); both must be positive

  // Sets the screen the canvas maps to and the part of it the canvas lays out in (screen px; the
  // whole screen when `safeArea` is empty); the window calls it, headless runs never do.
  void Layout(Vec2 screenSize, std::optional<PixelRect> safeArea = std::nullopt) {
    screenSize_ = screenSize;
    safeArea_ = safeArea;
  }
  // Screen px; the reference size until Layout is called. Taps are normalised to it.
  Vec2 ScreenSize() const;
  // Screen px: the rect the elements lay out in.
  PixelRect SafeArea() const;
  // Screen px per reference px.
  float Scale() const;

  // Makes sure the UI system is there to take taps and clicks, and tells it of this canvas while
  // it is enabled.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::optional<Vec2> screenSize_;
  std::optional<PixelRect> safeArea_;
};

}  // namespace engine
