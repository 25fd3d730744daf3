/*
 * Passes unscaled frame time to the ad SDK, so slowing the game leaves ads running normally.
 */
#include "sdk/ads/AdMediationClock.h"

#include "engine/core/Engine.h"
#include "sdk/StandIns.h"

namespace sdk {

void AdMediationClock::FramePhase(float) {
  if (StandIns::HasCurrent()) StandIns::Current().GetAdMediation().Advance(engine_.GetTime().UnscaledDelta());
}

}  // namespace sdk
