#pragma once
// The root of a UI tree. Its rect is the whole screen; the elements below it are laid out in
// reference pixels, which the canvas turns into screen pixels with one scale factor:
//   scale = min(screen.x / reference.x, screen.y / reference.y)
// so the whole reference area always fits on the screen, and on a screen of another shape the
// spare room goes to the stretched elements (everything anchors to the screen's edges).
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeRegistration;

class UiCanvas final : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<UiCanvas> type);

  Vec3 referenceSize{1080.0f, 1920.0f, 0.0f};  // x, y used: reference px (portrait phone); both must be positive

  // Sets the screen the canvas maps to (screen px); the window calls it, headless runs never do.
  void Layout(Vec2 screenSize) { screenSize_ = screenSize; }
  // Screen px; the reference size until Layout is called.
  Vec2 ScreenSize() const;
  // Screen px per reference px.
  float Scale() const;

  // Makes sure the UI system is there to take taps and clicks, and tells it of this canvas while
  // it is enabled.
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::optional<Vec2> screenSize_;
};

}  // namespace engine
