/*
 * Owns the sequences, including the hidden ones around lone tweens, and advances them once per
 * frame phase. Tweens and sequences draw ids from one counter, so a single search by id serves
 * handles of both kinds. Killing only marks a sequence as ended; erasing waits until the walk is
 * over, which lets completions kill or create during it.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>

#include "engine/anim/PunchRotationTween.h"
#include "engine/anim/ScaleTween.h"

namespace engine {

TweenSystem::TweenSystem(Engine& /*engine*/) {}

TweenSystem::~TweenSystem() = default;

Tween& TweenSystem::AddLone(std::unique_ptr<Tween> tween) {
  // Taken before the pointer is moved away; the tween itself stays where it is on the heap.
  Tween& ref = *tween;
  sequences_.push_back(Sequence::Lone(*this, std::move(tween)));
  return ref;
}

Tween& TweenSystem::PunchRotation(Transform& target, Vec3 punchDegrees, float duration, int vibrato, float elasticity) {
  return AddLone(std::make_unique<PunchRotationTween>(nextId_++, target, punchDegrees, duration, vibrato, elasticity));
}

Tween& TweenSystem::ScaleTo(Transform& target, Vec3 scale, float duration) {
  return AddLone(std::make_unique<ScaleTween>(nextId_++, target, scale, duration));
}

Sequence& TweenSystem::MakeSequence() {
  // Uses plain `new` because the constructor is private and make_unique is not a friend.
  sequences_.push_back(std::unique_ptr<Sequence>(new Sequence(*this, nextId_++, false)));
  return *sequences_.back();
}

int TweenSystem::KillTweensOf(const Transform& target) {
  int killed = 0;
  for (auto& sequence : sequences_) {
    if (sequence->Ended()) continue;
    // Counts only this target's tweens: a sequence with two of them and one of another target adds
    // 2, though all three end.
    if (const int count = sequence->UnfinishedTweensOf(target)) {
      sequence->End();
      killed += count;
    }
  }
  return killed;
}

bool TweenSystem::IsPlaying(uint64_t id) const {
  for (const auto& sequence : sequences_)
    if (!sequence->Ended() && sequence->Holds(id)) return sequence->IsPlaying(id);
  return false;
}

void TweenSystem::Kill(uint64_t id) {
  for (auto& sequence : sequences_)
    if (!sequence->Ended() && sequence->Holds(id)) sequence->End();
}

void TweenSystem::FramePhase(float scaledDelta) {
  // Completions may make new tweens (they start next frame) or kill others (skipped once ended),
  // so walk by index over what existed when the step began.
  const size_t count = sequences_.size();
  // A completion may grow the vector, but the sequence being advanced is a separate heap object
  // and does not move.
  for (size_t i = 0; i < count; ++i) sequences_[i]->Advance(scaledDelta);
  std::erase_if(sequences_, [](const auto& sequence) { return sequence->Ended(); });
}

}  // namespace engine
