#include "game/MultiplyGoldBrain.h"

#include "engine/data/Registry.h"
#include "game/GameTrace.h"
#include "game/GoldMagnet.h"

namespace Zelvorn {

void MultiplyGoldBrain::Describe(engine::TypeRegistration<MultiplyGoldBrain> type) {
  type.Field("goldMagnet", &MultiplyGoldBrain::goldMagnet)
      .Operation("EnableMultiplier", &MultiplyGoldBrain::EnableMultiplier)
      .Operation("DisableMultiplier", &MultiplyGoldBrain::DisableMultiplier);
}

void MultiplyGoldBrain::EnableMultiplier() { Switch(true); }

void MultiplyGoldBrain::DisableMultiplier() { Switch(false); }

void MultiplyGoldBrain::Switch(bool on) {
  goldMagnet->multiplycValue = on;
  TraceGameEvent(*this, "gold_multiplier", {{"on", on}});
}

}  // namespace Zelvorn
