/*
 * On the first frame, looks up the scene's countdown timer and block budget and initialises each
 * one that was found and has its switch on; a missing component or an off switch is passed over
 * silently.
 */
#include "game/GameMode.h"

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "game/CountdownTimer.h"
#include "game/LimitedCubes.h"

namespace Zelvorn {

void GameMode::OnFirstFrame() {
  countdownTimer_ = GetEngine().FindFirstActive<CountdownTimer>();
  limitedCubes_ = GetEngine().FindFirstActive<LimitedCubes>();
  if (enableCountdownTimmer && countdownTimer_) countdownTimer_->InitializeTimer();
  if (enableLimitedCubes && limitedCubes_) limitedCubes_->InitializeLimitedCubes();
}

void GameMode::Describe(engine::TypeRegistration<GameMode> type) {
  type.Field("enableCountdownTimmer", &GameMode::enableCountdownTimmer)
      .Field("enableLimitedCubes", &GameMode::enableLimitedCubes);
}

}  // namespace Zelvorn
