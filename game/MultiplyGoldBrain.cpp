#include "game/MultiplyGoldBrain.h"

#include "engine/data/Registry.h"
#include "game/GoldMagnet.h"

namespace Zelvorn {

void MultiplyGoldBrain::Describe(engine::TypeRegistration<MultiplyGoldBrain> type) {
  type.Field("goldMagnet", &MultiplyGoldBrain::goldMagnet)
      .Operation("EnableMultiplier", &MultiplyGoldBrain::EnableMultiplier)
      .Operation("DisableMultiplier", &MultiplyGoldBrain::DisableMultiplier);
}

void MultiplyGoldBrain::EnableMultiplier() { goldMagnet->multiplycValue = true; }

void MultiplyGoldBrain::DisableMultiplier() { goldMagnet->multiplycValue = false; }

}  // namespace Zelvorn
