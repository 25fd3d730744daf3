#pragma once
// The multiply-gold power's effect: switches the gold magnet's multiplier on while it runs.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class GoldMagnet;

class MultiplyGoldBrain : public engine::Component {
 public:
  engine::Ref<GoldMagnet> goldMagnet;  // the magnet whose multiplier is switched

  static void Describe(engine::TypeRegistration<MultiplyGoldBrain> type);

  void EnableMultiplier();
  void DisableMultiplier();

 private:
  void Switch(bool on);
};

}  // namespace Zelvorn
