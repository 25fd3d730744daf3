/*
 * Looks tweens up by id through the system, so a handle holds no pointer to a tween that could
 * dangle.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/TweenSystem.h"

namespace engine {

bool TweenHandle::IsPlaying() const { return system_ && system_->IsPlaying(id_); }

void TweenHandle::Kill() const {
  if (system_) system_->Kill(id_);
}

}  // namespace engine
