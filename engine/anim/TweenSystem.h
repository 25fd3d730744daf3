#pragma once
// The tweens of the engine: made here, owned here, advanced once a frame with the scaled frame
// time (after the every-frame hooks), so a time scale of 0 freezes them.
//
// Default easing: out-quad (Easing.h), used by ScaleTo. Punch rotations follow their own
// dying swing (PunchRotationTween.h). Tweens of a destroyed object end silently, without
// completions; a sequence ends silently with them.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"

namespace engine {

class Engine;
class Transform;

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  // The returned tween plays from the next step on, unless appended to a sequence first. The
  // reference stays valid until the tween has ended; durations are seconds of scaled time.

  // Swings the local rotation around the value it has when the tween starts and ends exactly on
  // it: `punchDegrees` per Euler axis, `vibrato` swings, `elasticity` 0..1 (1: full backswing).
  Tween& PunchRotation(Transform& target, Vec3 punchDegrees, float duration, int vibrato, float elasticity);
  // Eases the local scale from its value when the tween starts to exactly `scale`.
  Tween& ScaleTo(Transform& target, Vec3 scale, float duration);
  // An empty sequence that waits for Play().
  Sequence& MakeSequence();

  // Kills, without their completions, the tweens of `target` that are running or waiting to run,
  // alone or in sequences (a sequence holding one is killed whole). Values stay where they are.
  // Returns how many of the target's tweens were killed.
  int KillTweensOf(const Transform& target);

  // What TweenHandle asks, by id: running now / end it now without completion.
  bool IsPlaying(uint64_t id) const;
  void Kill(uint64_t id);

  void FramePhase(float scaledDelta) override;

 private:
  Tween& AddLone(std::unique_ptr<Tween> tween);

  std::vector<std::unique_ptr<Sequence>> sequences_;  // in creation order; ended ones go after each step
  uint64_t nextId_ = 1;
};

}  // namespace engine
