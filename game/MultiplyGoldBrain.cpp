/*
 * Sets the multiplier flag on the gold magnet directly and traces each change, with both
 * operations going through Switch. The flag does not count calls, so one disable ends any number
 * of enables; the factor itself is left alone.
 */
#include "game/MultiplyGoldBrain.h"

#include "engine/core/ComponentTrace.h"
#include "engine/data/Registry.h"
#include "game/GoldMagnet.h"

namespace Zelvorn {

void MultiplyGoldBrain::Describe(engine::TypeRegistration<MultiplyGoldBrain> type) {
  type.Required("goldMagnet", &MultiplyGoldBrain::goldMagnet)
      .Operation("EnableMultiplier", &MultiplyGoldBrain::EnableMultiplier)
      .Operation("DisableMultiplier", &MultiplyGoldBrain::DisableMultiplier);
}

void MultiplyGoldBrain::EnableMultiplier() { Switch(true); }

void MultiplyGoldBrain::DisableMultiplier() { Switch(false); }

void MultiplyGoldBrain::Switch(bool on) {
  goldMagnet->multiplycValue = on;
  engine::TraceComponentEvent(*this, "gold_multiplier", [&] { return nlohmann::ordered_json{{"on", on}}; });
}

}  // namespace Zelvorn
