/*
 * Turns the flags of active animation controllers into changes of opacity, scale, position and
 * colour. Advance rebuilds the list of tracks, one per controller and known flag, and moves each
 * track's progress between 0 and 1. LookOf then folds together the tracks found on an element and
 * its ancestors. It only reads what the last Advance left, so Advance has to run first.
 */
#include "app/FlagEffects.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace zelvorn_window {

namespace {

// Runs from 0 at t = 0 to 1 at t = 1 but passes above 1 on the way, for example about 1.09 at t =
// 0.5; that is the overshoot of PopIn.
float EaseOutBack(float t) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
  const float u = t - 1.0f;
  return 1.0f + c3 * u * u * u + c1 * u * u;
}

float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

// If a name is listed twice the last entry wins; a flag not listed starts off.
bool StartingValue(const engine::AnimationController& controller, std::string_view flag) {
  bool value = false;
  for (const engine::AnimationFlag& starting : controller.flags)
    if (starting.name == flag) value = starting.value;
  return value;
}

// A flag that flips midway turns back from where the progress stands. With a rise of 0.15 s, a
// step of 0.03 s adds 0.2.
float Step(float progress, bool on, float seconds, const FlagEffect& effect) {
  const float span = on ? effect.riseSeconds : effect.fallSeconds;
  const float change = span > 0.0f ? seconds / span : 1.0f;
  return std::clamp(progress + (on ? change : -change), 0.0f, 1.0f);
}

}  // namespace

engine::Color ElementLook::Tinted(engine::Color color) const {
  const auto mix = [this](float from, float to) { return from + (to - from) * tintAmount; };
  return {mix(color.r, tint.r), mix(color.g, tint.g), mix(color.b, tint.b), color.a};
}

void FlagEffects::Advance(const engine::Engine& engine, float seconds, engine::Vec2 screenSize) {
  std::vector<Track> next;
  engine.ForEachComponent([&](engine::Component& component) {
    auto* controller = dynamic_cast<engine::AnimationController*>(&component);
    if (!controller || !controller->IsActiveAndEnabled()) return;
    const auto& flags = controller->Flags();
    for (const FlagEffect& effect : kFlagEffects) {
      const auto flag = flags.find(std::string(effect.flag));
      if (flag == flags.end()) continue;
      // A track is recognised by its controller and the address of its table row. One whose
      // controller is inactive or gone is not carried into `next`, so a controller that comes back
      // begins again from its starting flags.
      const auto known = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) {
        return t.effect == &effect && t.controller.Get() == controller;
      });
      Track track;
      if (known != tracks_.end()) {
        track = *known;
      } else {
        track.controller = controller;
        track.effect = &effect;
        track.progress = StartingValue(*controller, effect.flag) ? 1.0f : 0.0f;
      }
      track.on = flag->second;
      track.progress = Step(track.progress, track.on, seconds, effect);
      track.element = engine::PlacementOf(controller->Object()).value_or(engine::UiPlacement{});
      track.screenHeight = screenSize.y;
      next.push_back(std::move(track));
    }
  });
  tracks_ = std::move(next);
}

ElementLook FlagEffects::LookOf(const engine::SceneObject* element) const {
  ElementLook look;
  for (const Track& track : tracks_) {
    const engine::AnimationController* controller = track.controller.Get();
    if (!controller) continue;
    for (const engine::SceneObject* at = element; at; at = at->Parent())
      if (at == &controller->Object()) {
        // The break applies a track only once per element.
        Compose(track, look);
        break;
      }
  }
  return look;
}

void FlagEffects::Compose(const Track& track, ElementLook& look) {
  const float p = track.progress;
  // Puts the new effect on top of the earlier ones: a point already mapped by the look is scaled
  // and shifted again, so the old offset must be scaled too.
  const auto transform = [&look](float scale, engine::Vec2 offset) {
    look.scale *= scale;
    look.offset = scale * look.offset + offset;
  };
  switch (track.effect->kind) {
    case FlagEffectKind::Reveal:
      look.opacity *= p;
      break;
    case FlagEffectKind::PopIn: {
      look.opacity *= p;
      // Only the way in pops; the way out is a plain fade.
      const float scale = track.on ? 0.5f + 0.5f * EaseOutBack(p) : 1.0f;
      // This offset keeps the pivot still: at scale 0.5 a pivot at x = 100 gets offset 50, and 0.5
      // * 100 + 50 is 100 again.
      transform(scale, (1.0f - scale) * track.element.pivot);
      break;
    }
    case FlagEffectKind::SlideOutDown: {
      const float eased = SmoothStep(p);
      // Brings the element's top edge to the bottom of the screen: a top at 800 px on a 1000 px
      // screen moves 200 px. An element already below stays put.
      const float distance = std::max(0.0f, track.screenHeight - track.element.rect.min.y);
      // Gone before it reaches the edge: nothing is half off the screen on its way out.
      look.opacity *= std::max(0.0f, 1.0f - 2.0f * eased);
      transform(1.0f, engine::Vec2(0.0f, eased * distance));
      break;
    }
    case FlagEffectKind::Tint:
      look.tint = {track.effect->tint.r, track.effect->tint.g, track.effect->tint.b, 1.0f};
      look.tintAmount = std::max(look.tintAmount, p * track.effect->tint.a);
      break;
  }
}

}  // namespace zelvorn_window
