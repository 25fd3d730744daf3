#pragma once
// What the window makes of animation flags. Headless, a flag is only state; here each flag the
// table below knows becomes a visible effect on the UI element that carries the controller and
// on everything below it. Effects ease in and out over their own times, counted in UI seconds.
// A flag the table does not name shows nothing: later flags slot in by a new row (and, for a new
// kind of effect, a case in FlagEffects.cpp).
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiPlacement.h"

namespace engine {
class Engine;
}

namespace zelvorn_window {

enum class FlagEffectKind {
  Reveal,        // on: shown; off: hidden (opacity follows the flag)
  PopIn,         // on: grows from half size with a small overshoot and fades in; off: fades out
  SlideOutDown,  // on: slides down past the bottom of the screen, fading; off: slides back
  Tint,          // on: the element's colours blend towards the row's tint
};

struct FlagEffect {
  std::string_view flag;  // the animation flag's name, case-sensitive
  FlagEffectKind kind;
  float riseSeconds;     // from off to on; 0: at once
  float fallSeconds;     // from on to off; 0: at once
  engine::Color tint{};  // Tint only: the colour blended in, by its alpha at the full effect
};

inline constexpr FlagEffect kFlagEffects[] = {
    {"BrokenScreen", FlagEffectKind::Reveal, 0.08f, 0.3f},
    {"Show", FlagEffectKind::PopIn, 0.15f, 0.25f},
    {"uiTransition", FlagEffectKind::SlideOutDown, 0.35f, 0.35f},
    {"SlowMotion", FlagEffectKind::Tint, 0.3f, 0.3f, {0.45f, 0.7f, 1.0f, 0.6f}},
};

// How the effects change one element's drawing. Identity by default.
struct ElementLook {
  float opacity = 1.0f;       // 0..1, multiplies the element's alpha
  float scale = 1.0f;         // a screen point p is drawn at scale * p + offset (px)
  engine::Vec2 offset{0.0f};  // px
  engine::Color tint;         // blended into the colours by tintAmount
  float tintAmount = 0.0f;    // 0..1

  engine::Vec2 Apply(engine::Vec2 point) const { return scale * point + offset; }
  engine::Color Tinted(engine::Color color) const;
};

class FlagEffects {
 public:
  // Follows every active animation controller for `seconds` more of UI time on a screen of
  // `screenSize` px. A controller seen for the first time starts from its starting flags, so a
  // flag switched on in the frame that made it still plays its effect.
  void Advance(const engine::Engine& engine, float seconds, engine::Vec2 screenSize);
  // The look of `element`: every effect of a controller on it or on an object above it. Objects,
  // not paths: several praise texts may share one path. Null gives the plain look.
  ElementLook LookOf(const engine::SceneObject* element) const;

 private:
  struct Track {
    engine::Ref<engine::AnimationController> controller;
    const FlagEffect* effect = nullptr;
    float progress = 0.0f;        // 0: off, 1: fully on
    bool on = false;              // the flag's value now
    engine::UiPlacement element;  // of the controller's object, this frame
    float screenHeight = 0.0f;    // px
  };
  static void Compose(const Track& track, ElementLook& look);

  std::vector<Track> tracks_;  // in the order the controllers were met
};

}  // namespace zelvorn_window
