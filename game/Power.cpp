#include "game/Power.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/GameTrace.h"
#include "game/SpawnAt.h"

namespace Zelvorn {

void Power::Subscribe(const void* owner, std::function<int32_t(int32_t)> call) {
  onPowerPickedUp.push_back(Callback{owner, std::move(call)});
}

void Power::Unsubscribe(const void* owner) {
  std::erase_if(onPowerPickedUp, [owner](const Callback& c) { return c.owner == owner; });
}

void Power::TriggerPower() {
  TraceGameEvent(*this, "power_pickup", {{"index", powerIndex}, {"subscribers", onPowerPickedUp.size()}});
  // A copy: a callback may subscribe or unsubscribe while the list is being called.
  const std::vector<Callback> callbacks = onPowerPickedUp;
  for (const Callback& c : callbacks) c.call(powerIndex);
  SpawnAt(collectEfect, GetTransform());
  Object().Remove();
}

}  // namespace Zelvorn
