#pragma once
// A gold pickup placed in a level: its value, and an optional effect spawned when collected.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/data/Template.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class Gold : public engine::Component {
 public:
  int32_t goldValue = 0;           // gold paid for this pickup, before any multiplier
  engine::Template collectEffect;  // optional, spawned where the pickup was collected

  static void Describe(engine::TypeRegistration<Gold> type);

  // Spawns the collect effect and removes the pickup (at the end of the frame).
  void PickUp();
};

}  // namespace Zelvorn
