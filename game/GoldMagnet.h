#pragma once
// The gold collector: every gold pickup that enters its trigger volume is picked up and paid
// into the bank, multiplied while the multiply-gold power runs.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

class GoldMagnet : public engine::Component {
 public:
  std::string goldTag;                            // tag of gold pickups
  bool multiplycValue = false;                    // the multiplier is on; switched by the power
  int32_t multiplicvalue = 0;                     // factor while the switch is on
  engine::Ref<engine::AudioSource> collectSound;  // played on every contact with a tagged object

  static void Describe(engine::TypeRegistration<GoldMagnet> type);

  void OnTriggerContact(engine::Collider& other) override;
};

}  // namespace Zelvorn
