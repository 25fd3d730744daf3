#pragma once
// A tween: one property of a transform moved over scaled frame time. Made by TweenSystem, which
// owns it; it starts playing on the system's next step unless it is appended to a sequence.
#include <cstdint>
#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Ref.h"

namespace engine {

class Sequence;
class Transform;

class Tween {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Runs once when the tween finishes by itself; never when it is killed or its target is
  // destroyed. What `done` captures must outlive the tween.
  Tween& OnComplete(std::function<void()> done);
  // A handle that stays safe to ask after the tween has ended.
  TweenHandle Handle() const;
  Transform* Target() const { return target_.Get(); }  // nullptr once its object is destroyed

 protected:
  // `duration`: seconds of scaled time; negative counts as 0 (done on the first step).
  Tween(uint64_t id, Transform& target, float duration);
  // The first step: reads the value the tween starts from.
  virtual void Begin(Transform& target) = 0;
  // Puts the target at `progress` 0..1; the final step passes exactly 1 and must land exactly.
  virtual void Apply(Transform& target, float progress) = 0;

 private:
  friend class Sequence;
  enum class StepResult { Running, Finished, TargetGone };
  // Spends up to `seconds`; once finished, `seconds` is what is left for whatever comes next.
  StepResult Step(float& seconds);

  uint64_t id_;
  Ref<Transform> target_;
  float duration_;
  float elapsed_ = 0.0f;
  bool begun_ = false;
  std::function<void()> onComplete_;
  Sequence* owner_ = nullptr;  // set by the system, then by Sequence::Append
};

}  // namespace engine
