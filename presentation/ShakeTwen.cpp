/*
 * Plays both effects through the engine's tween system. Each sets busy before its tween starts and
 * clears it only in the completion callback, so a tween that never completes would block both
 * effects.
 */
#include "presentation/ShakeTwen.h"

#include "engine/anim/TweenSystem.h"
#include "engine/core/Engine.h"
#include "engine/data/Registry.h"

void ShakeTwen::Wobble() {
  if (busy) return;
  busy = true;
  const engine::Vec3 punch(oscilationIntensity);
  GetEngine()
      .System<engine::TweenSystem>()
      .PunchRotation(GetTransform(), punch, oscilationSpeed, 10, 1.0f)
      .OnComplete([self = engine::Ref<ShakeTwen>(this)] {
        // The component may be destroyed before the tween completes, so the callback checks a Ref
        // instead of using a bare this.
        if (self) self->busy = false;
      });
}

void ShakeTwen::Pulse() {
  if (busy) return;
  engine::Transform& t = GetTransform();
  const engine::Vec3 start = t.LocalScale();
  // From scale 1 with the default 0.2 the top is 1.2, reached in 0.15 s and left again in 0.15 s.
  const engine::Vec3 top = start * (1.0f + bounceScaleAmount);
  busy = true;
  auto& tweens = GetEngine().System<engine::TweenSystem>();
  tweens.KillTweensOf(t);
  engine::Sequence& sequence = tweens.MakeSequence();
  sequence.Append(tweens.ScaleTo(t, top, bounceDuration * 0.5f))
      .Append(tweens.ScaleTo(t, start, bounceDuration * 0.5f));
  sequence.OnComplete([self = engine::Ref<ShakeTwen>(this)] {
    if (self) self->busy = false;
  });
  pulseSequence = sequence.Handle();
  sequence.Play();
}

void ShakeTwen::Describe(engine::TypeRegistration<ShakeTwen> type) {
  type.Field("oscilationIntensity", &ShakeTwen::oscilationIntensity)
      .Field("oscilationSpeed", &ShakeTwen::oscilationSpeed)
      .Field("bounceScaleAmount", &ShakeTwen::bounceScaleAmount)
      .Field("bounceDuration", &ShakeTwen::bounceDuration)
      .Operation("Wobble", &ShakeTwen::Wobble)
      .Operation("Pulse", &ShakeTwen::Pulse);
}
