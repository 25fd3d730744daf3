/*
 * Passes each frame's unscaled time to the driven mediation, ignoring the scaled delta.
 */
#include "sdk/ads/AdMediationClock.h"

#include "engine/core/Engine.h"
#include "sdk/ads/AdMediation.h"

namespace sdk {

void AdMediationClock::FramePhase(float) {
  if (mediation_) mediation_->Advance(engine_.GetTime().UnscaledDelta());
}

}  // namespace sdk
