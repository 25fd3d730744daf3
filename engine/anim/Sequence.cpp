/*
 * Plays tweens in order by giving each step's seconds to the current one and passing on what it
 * leaves over. A lone tween sits in a hidden sequence of its own, so both kinds advance along one
 * path, and Append takes the tween out of that wrapper. Ending only sets a flag, so a completion
 * may end the very sequence that is running it.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

Sequence::Sequence(TweenSystem& system, uint64_t id, bool lone)
    : system_(system), id_(id), lone_(lone), playing_(lone) {}

std::unique_ptr<Sequence> Sequence::Lone(TweenSystem& system, std::unique_ptr<Tween> tween) {
  auto lone = std::unique_ptr<Sequence>(new Sequence(system, 0, true));
  tween->owner_ = lone.get();
  lone->tweens_.push_back(std::move(tween));
  return lone;
}

Sequence& Sequence::Append(Tween& tween) {
  Sequence* from = tween.owner_;
  if (ended_ || !from->lone_ || from->ended_ || tween.begun_) {
    LogError("a tween joins a sequence only before it starts, once, and only a sequence that has not ended");
    return *this;
  }
  // Only the pointer moves, so references to the tween stay good; the emptied wrapper is marked
  // ended and the system erases it after a step.
  tweens_.push_back(std::move(from->tweens_.front()));
  from->tweens_.clear();
  from->End();
  tween.owner_ = this;
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> done) {
  onComplete_ = std::move(done);
  return *this;
}

Sequence& Sequence::Play() {
  playing_ = true;
  return *this;
}

void Sequence::Advance(float seconds) {
  if (ended_ || !playing_) return;
  // Completions may append to, or kill, this very sequence: look again after each one.
  while (next_ < tweens_.size()) {
    Tween& tween = *tweens_[next_];
    // Takes `seconds` by reference: if a step of 0.5 s finishes a tween that had 0.2 s to go, the
    // next one gets 0.3 s in the same step.
    switch (tween.Step(seconds)) {
      case Tween::StepResult::Running:
        return;
      case Tween::StepResult::TargetGone:
        End();
        return;
      case Tween::StepResult::Finished:
        // Moves on before the completion runs, so IsPlaying asked from inside it no longer counts
        // this tween.
        ++next_;
        if (tween.onComplete_) tween.onComplete_();
        if (ended_) return;
        break;
    }
  }
  // Ends before the completion, so an Append from inside it is refused. A played sequence without
  // tweens gets here on its first step.
  End();
  if (onComplete_) onComplete_();
}

bool Sequence::Holds(uint64_t id) const {
  // Lone wrappers share id 0, so it must not match.
  if (id_ != 0 && id == id_) return true;
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const auto& t) { return t->id_ == id; });
}

bool Sequence::IsPlaying(uint64_t id) const {
  if (ended_ || !playing_) return false;
  if (id == id_) return true;
  for (size_t i = next_; i < tweens_.size(); ++i)
    if (tweens_[i]->id_ == id) return true;
  return false;
}

int Sequence::UnfinishedTweensOf(const Transform& target) const {
  int count = 0;
  for (size_t i = next_; i < tweens_.size(); ++i)
    if (tweens_[i]->Target() == &target) ++count;
  return count;
}

}  // namespace engine
