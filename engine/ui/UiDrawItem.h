#pragma once
// One thing for the window to draw, in screen pixels. The draw list holds these back to front.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class SceneObject;

enum class UiDrawKind {
  Image,   // `sprite` over the rect, tinted by `color`; a plain rect of `color` when `sprite` is ""
  Text,    // `text` in the rect at `fontSize`, aligned by `alignment`, in `color`
  Toggle,  // the toggle's check mark, shown when `isOn`
};

struct UiDrawItem {
  UiDrawKind kind = UiDrawKind::Image;
  std::string object;                             // path of the element's scene object
  Ref<SceneObject> source;                        // the element itself: paths need not be unique
  UiPlacement placement;                          // rect, pivot and rotation on the screen
  float opacity = 1.0f;                           // 0..1, of the display groups on and above it; multiplies color.a
  Color color;                                    // Image and Text
  std::string sprite;                             // Image: sprite asset name, "" for a plain rect
  std::string text;                               // Text
  float fontSize = 0.0f;                          // Text: screen px
  TextAlignment alignment = TextAlignment::Left;  // Text
  bool isOn = false;                              // Toggle
};

}  // namespace engine
