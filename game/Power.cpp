/*
 * Keeps a list of callbacks, each tagged with an owner, and runs them in subscription order when
 * the pickup is triggered. Each gets the power's index, and what it returns is ignored; the effect
 * and the object's removal come after the last one.
 */
#include "game/Power.h"

#include <algorithm>

#include "engine/core/ComponentTrace.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/data/SceneBuilder.h"
#include "game/SpawnAt.h"

namespace Zelvorn {

void Power::Subscribe(const void* owner, std::function<int32_t(int32_t)> call) {
  onPowerPickedUp.push_back(Callback{owner, std::move(call)});
}

// Drops every entry of this owner, however often it subscribed; an unknown owner changes nothing.
void Power::Unsubscribe(const void* owner) {
  std::erase_if(onPowerPickedUp, [owner](const Callback& c) { return c.owner == owner; });
}

void Power::TriggerPower() {
  engine::TraceComponentEvent(*this, "power_pickup", [&] {
    return nlohmann::ordered_json{{"index", powerIndex}, {"subscribers", onPowerPickedUp.size()}};
  });
  // A copy: a callback may subscribe or unsubscribe while the list is being called.
  const std::vector<Callback> callbacks = onPowerPickedUp;
  collecting_ = Object().Path();
  // As the copy is walked, a callback unsubscribed during this loop is still called, and one added
  // during it is not.
  for (const Callback& c : callbacks) c.call(powerIndex);
  collecting_.clear();
  SpawnAt(collectEfect, GetTransform());
  Object().Remove();
}

void Power::Describe(engine::TypeRegistration<Power> type) {
  type.Field("powerIndex", &Power::powerIndex)
      .Field("collectEfect", &Power::collectEfect)
      .Operation("TriggerPower", &Power::TriggerPower);
}

}  // namespace Zelvorn
