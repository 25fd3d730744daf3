/*
 * Reads the running level's hop timing into a plain value and scales it for display: 0.5 s left of
 * a 2 s pause gives 0.25.
 */
#include "app/HopClock.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/GameController.h"

namespace zelvorn_app {

float HopClock::FractionLeft() const { return std::clamp(secondsLeft / pause, 0.0f, 1.0f); }

std::optional<HopClock> ReadHopClock() {
  const Zelvorn::GameController* level = Zelvorn::GameController::Instance();
  // A pause of 0 stops here, so FractionLeft never divides by it.
  if (!level || level->HopPause() <= 0.0f) return std::nullopt;
  const engine::Transform* preview = level->cubeToPlace.Get();
  if (!preview || !preview->Object().ActiveInHierarchy()) return std::nullopt;
  return HopClock{level->SecondsToNextHop(), level->HopPause()};
}

}  // namespace zelvorn_app
