/*
 * Runs one tween's clock, turning elapsed seconds into progress for Apply, and tells the owning
 * sequence whether to wait, move on or end.
 */
#include "engine/anim/Tween.h"

#include <algorithm>

#include "engine/anim/Sequence.h"
#include "engine/core/Transform.h"

namespace engine {

Tween::Tween(uint64_t id, Transform& target, float duration)
    : id_(id), target_(target), duration_(std::max(duration, 0.0f)) {}

Tween& Tween::OnComplete(std::function<void()> done) {
  onComplete_ = std::move(done);
  return *this;
}

TweenHandle Tween::Handle() const { return owner_->HandleFor(id_); }

Tween::StepResult Tween::Step(float& seconds) {
  Transform* target = target_.Get();
  if (!target) return StepResult::TargetGone;
  // Begin waits until now so that a queued tween reads the value earlier ones left behind.
  if (!begun_) {
    Begin(*target);
    begun_ = true;
  }
  elapsed_ += seconds;
  if (elapsed_ < duration_) {
    seconds = 0.0f;
    Apply(*target, elapsed_ / duration_);
    return StepResult::Running;
  }
  // With 1.2 s elapsed of a 1 s duration, 0.2 s is handed back.
  seconds = elapsed_ - duration_;
  Apply(*target, 1.0f);
  return StepResult::Finished;
}

}  // namespace engine
