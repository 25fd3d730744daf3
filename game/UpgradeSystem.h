#pragma once
// The upgrade shop and the host of the running power timers. Gold buys levels of each power
// (price up by a fixed step, duration up by one second, both stored); while the shop is enabled,
// a collected power pickup starts its entry for the upgraded duration, with a countdown label,
// and the entry's hooks switch the effect on and, when the time is up, off.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SharedInstances.h"
#include "game/PowerUpgrade.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

class UpgradeSystem : public engine::Component {
 public:
  std::string maxPowerSprite;               // sprite asset shown in an entry's coin image at the top level
  std::string goldSprite;                   // sprite asset of the coin; kept for scene data, not used
  std::vector<PowerUpgrade> powerUpgrades;  // the entries; the index is the power index

  static void Describe(engine::TypeRegistration<UpgradeSystem> type);

  // The shop of the current scene: set on creation, dropped when the scene unloads.
  static UpgradeSystem* Instance() { return engine::SharedInstance<UpgradeSystem>::Get(); }

  // Buys the next level of entry `index`, when gold allows and the entry is not at its top.
  void Upgrade(int32_t index);
  // Starts entry `index` for `timer` seconds; a running entry restarts with the full time.
  void TriggerPower(int32_t index, int32_t timer);
  void StartPower(int32_t index, float timer);
  // The pickups' callback: starts entry `index` for its upgraded duration; returns its level.
  int32_t StartUpgradedPower(int32_t index);
  // The end of an entry's run: its end hook, then the indicator hidden.
  void TimerOut(PowerUpgrade& upgrade);
  // The countdown label: whole seconds rounded up, "{0:00}:{1:00}" of minutes and seconds.
  void DisplayTime(PowerUpgrade& upgrade, float timeToDisplay);

  // Also leaves the pickups' list: an engine torn down without disabled hooks must not leave a
  // callback to a shop that is gone.
  ~UpgradeSystem() override;

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  // The entry `index` names, or nullptr with one error line naming the shop, `caller` and index.
  PowerUpgrade* Entry(int32_t index, std::string_view caller);
  int32_t IndexOf(const PowerUpgrade& upgrade) const;
  int32_t ReadStored(const std::string& key, int32_t fallback, int32_t lowest, int32_t highest);
  // The entry's stored level, a damaged one read as the entry's own, with one warning.
  int32_t ReadStoredLevel(const PowerUpgrade& upgrade);
  void LoadEntry(PowerUpgrade& upgrade);
  void ShowMax(PowerUpgrade& upgrade) const;
};

}  // namespace Zelvorn
