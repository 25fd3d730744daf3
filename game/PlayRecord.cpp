/*
 * Latches the first end of the level in play, and clears it, but not the paste count, when the
 * scene unloads.
 */
#include "game/PlayRecord.h"

#include "engine/core/Engine.h"

namespace Zelvorn {

PlayRecord& PlayRecord::Of(engine::Engine& engine) { return engine.System<PlayRecord>(); }

void PlayRecord::Won() {
  if (outcome_ == Outcome::InPlay) outcome_ = Outcome::Won;
}

void PlayRecord::Lost(LossCause cause) {
  // A loss after a win leaves the cause Unnamed.
  if (outcome_ != Outcome::InPlay) return;
  outcome_ = Outcome::Lost;
  cause_ = cause;
}

void PlayRecord::SceneUnloading() {
  outcome_ = Outcome::InPlay;
  cause_ = LossCause::Unnamed;
}

}  // namespace Zelvorn
