#pragma once
// A power pickup. Collecting it calls every callback of the pickups' shared list with the power's
// index (the upgrade shop subscribes while it is enabled), then removes the pickup.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Template.h"

namespace engine {
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class Power : public engine::Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(engine::TypeRegistration<Power> type);

  // One subscriber of onPowerPickedUp: takes the power index, returns the power's upgrade level.
  struct Callback {
    const void* owner;  // identifies the subscriber for removal
    std::function<int32_t(int32_t)> call;
  };
  // Shared by all pickups and outliving scenes; empty while no shop is enabled.
  static inline std::vector<Callback> onPowerPickedUp;
  static void Subscribe(const void* owner, std::function<int32_t(int32_t)> call);
  static void Unsubscribe(const void* owner);
  // The object path of the pickup whose callbacks run now, "" at any other time: a subscriber
  // names the pickup when it refuses the index.
  static const std::string& PickupBeingCollected() { return collecting_; }

  int32_t powerIndex = 0;         // the power's entry in the shop
  engine::Template collectEfect;  // optional, spawned where the pickup was collected

  void TriggerPower();

 private:
  static inline std::string collecting_;
};

}  // namespace Zelvorn
