/*
 * Turns a trigger contact with a tagged object into a payment to the bank. The multiplier switch
 * and factor are read at the moment of contact, so changing them affects later pickups only.
 */
#include "game/GoldMagnet.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Log.h"
#include "game/EconomicSystem.h"
#include "game/Gold.h"

namespace Zelvorn {

void GoldMagnet::Describe(engine::TypeRegistration<GoldMagnet> type) {
  type.Field("goldTag", &GoldMagnet::goldTag)
      .Field("multiplycValue", &GoldMagnet::multiplycValue)
      .Field("multiplicvalue", &GoldMagnet::multiplicvalue)
      .Required("collectSound", &GoldMagnet::collectSound);
}

void GoldMagnet::OnTriggerContact(engine::Collider& other) {
  engine::SceneObject& touched = other.Object();
  if (!touched.CompareTag(goldTag)) return;
  collectSound->Play();
  // The tag alone is enough for the sound; the object must also carry a Gold component to be
  // picked up and paid.
  Gold* gold = touched.GetComponent<Gold>();
  if (!gold) return;
  const bool multiplied = multiplycValue;  // noted before the pickup goes
  // Removal waits for the end of the frame, so goldValue can still be read below.
  gold->PickUp();
  // The product wraps like the 32-bit arithmetic it stands for instead of overflowing.
  const int32_t amount =
      multiplied ? static_cast<int32_t>(static_cast<int64_t>(gold->goldValue) * multiplicvalue) : gold->goldValue;
  EconomicSystem* bank = EconomicSystem::Instance();
  if (!bank) {
    engine::LogError(Object().Path() + ": no EconomicSystem in the scene takes the " + std::to_string(amount) +
                     " gold of " + touched.Path());
    return;
  }
  // With goldValue 5 and a factor of 3, the bank gets 15 as "pickup_multiplied"; with the switch
  // off it gets 5 as "pickup".
  bank->AddGold(amount, multiplied ? "pickup_multiplied" : "pickup");
}

}  // namespace Zelvorn
