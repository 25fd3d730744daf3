/*
 * Sells power levels for gold and runs the countdown of started powers. Before the first frame
 * each entry's stored level and price are read and shown; Upgrade later changes both, together
 * with the gold, in one preferences transaction. A pickup reaches StartUpgradedPower through the
 * Power subscription, and its entry's timeDS goes on to StartPower. From there OnFrame counts
 * timeRemaining down and TimerOut ends the run. Since timeDS is derived from the level,
 * ShowDuration has to follow each level change.
 */
#include "game/UpgradeSystem.h"

#include <limits>
#include <string>

#include "engine/core/ComponentTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Trace.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ClockText.h"
#include "game/EconomicSystem.h"
#include "game/Power.h"
#include "game/ShopMath.h"

namespace Zelvorn {

namespace {

// Both keys are built from powerName: renaming a power loses sight of its saved level and price,
// and two entries with one name would share them.
std::string LevelKey(const PowerUpgrade& upgrade) { return upgrade.powerName + "_Level"; }
std::string PriceKey(const PowerUpgrade& upgrade) { return upgrade.powerName + "_Price"; }

// Sets timeDS as well as the label, so an upgraded power runs for the seconds shown here. Level 3
// with a timeMultiplier of 3 gives 3 + 15 / 2 = 10 seconds.
void ShowDuration(PowerUpgrade& upgrade) {
  upgrade.timeDS = PowerDuration(upgrade.upgradeLevel, upgrade.timeMultiplier);
  upgrade.powerDurationText->SetText("Duration / " + std::to_string(upgrade.timeDS) + " sec");
}

void ShowStar(const PowerUpgrade& upgrade, int32_t star) {
  if (star < 0 || star >= upgrade.MaxLevel()) return;
  if (engine::SceneObject* object = upgrade.upgradeStars[static_cast<size_t>(star)].Get()) object->SetActive(true);
}

}  // namespace

void UpgradeSystem::Describe(engine::TypeRegistration<UpgradeSystem> type) {
  type.Field("maxPowerSprite", &UpgradeSystem::maxPowerSprite)
      .Field("goldSprite", &UpgradeSystem::goldSprite)
      .Field("powerUpgrades", &UpgradeSystem::powerUpgrades)
      .Operation("Upgrade", &UpgradeSystem::Upgrade)
      .Operation("StartUpgradedPower", &UpgradeSystem::StartUpgradedPower);
}

UpgradeSystem::~UpgradeSystem() { Power::Unsubscribe(this); }

void UpgradeSystem::OnCreated() { engine::SharedInstance<UpgradeSystem>::Set(*this); }

void UpgradeSystem::OnEnabled() {
  // Subscribed under `this`, the key by which OnDisabled and the destructor remove the callback
  // again. The value returned to Power is the entry's level.
  Power::Subscribe(this, [this](int32_t index) { return StartUpgradedPower(index); });
}

void UpgradeSystem::OnDisabled() { Power::Unsubscribe(this); }

void UpgradeSystem::OnFirstFrame() {
  for (PowerUpgrade& upgrade : powerUpgrades) LoadEntry(upgrade);
  // Indicators start hidden; StartPower shows one and TimerOut hides it again.
  for (PowerUpgrade& upgrade : powerUpgrades)
    if (upgrade.HasIndicator()) upgrade.powerObject->SetActive(false);
}

// Only a damaged store holds a value outside [lowest, highest]: it is read as `fallback` with one
// warning, and left stored until the next purchase replaces it.
int32_t UpgradeSystem::ReadStored(const std::string& key, int32_t fallback, int32_t lowest, int32_t highest) {
  const int32_t stored = GetEngine().StoredPreferences().GetInt(key, fallback);
  if (stored >= lowest && stored <= highest) return stored;
  engine::LogWarning(Object().Path() + ": stored \"" + key + "\" holds " + std::to_string(stored) + ", outside " +
                     std::to_string(lowest) + " to " + std::to_string(highest) + "; starting from " +
                     std::to_string(fallback));
  return fallback;
}

// A level above the shop's stars was bought all the same (a later version may sell more of them):
// it is kept as stored, stars past the last one skipped, rather than throwing the purchases away.
int32_t UpgradeSystem::ReadStoredLevel(const PowerUpgrade& upgrade) {
  const std::string key = LevelKey(upgrade);
  const int32_t stored = GetEngine().StoredPreferences().GetInt(key, upgrade.upgradeLevel);
  // Levels up to the top go through ReadStored for the lower bound. With five levels for sale, a
  // stored 3 is kept, -2 becomes the entry's own level, and 7 passes on to the lines below.
  if (stored <= upgrade.MaxLevel()) return ReadStored(key, upgrade.upgradeLevel, 0, upgrade.MaxLevel());
  engine::LogWarning(Object().Path() + ": stored \"" + key + "\" holds " + std::to_string(stored) + ", above the " +
                     std::to_string(upgrade.MaxLevel()) + " levels the shop sells; keeping it");
  return stored;
}

void UpgradeSystem::LoadEntry(PowerUpgrade& upgrade) {
  upgrade.upgradeLevel = ReadStoredLevel(upgrade);
  if (upgrade.upgradeLevel == upgrade.MaxLevel()) {
    ShowMax(upgrade);
    ShowDuration(upgrade);
  } else {
    // Until a purchase has stored a price, the entry's own currentPrice applies. Negative values
    // are refused, as paying one would add gold.
    upgrade.upgradePrice = upgrade.currentPrice =
        ReadStored(PriceKey(upgrade), upgrade.currentPrice, 0, std::numeric_limits<int32_t>::max());
    ShowDuration(upgrade);
    upgrade.powerPriceText->SetText(std::to_string(upgrade.upgradePrice));
  }
  // Level 3 lights stars 0, 1 and 2. Nothing switches a star off, so the others keep the state the
  // scene gave them.
  for (int32_t star = 0; star < upgrade.upgradeLevel; ++star) ShowStar(upgrade, star);
}

void UpgradeSystem::ShowMax(PowerUpgrade& upgrade) const {
  upgrade.powerPriceText->SetText("MAX");
  upgrade.powerGoldImage->sprite = maxPowerSprite;
}

// The pointer leads into powerUpgrades itself, so it holds only as long as the vector is not
// resized, hooks included.
PowerUpgrade* UpgradeSystem::Entry(int32_t index, std::string_view caller) {
  if (index >= 0 && index < static_cast<int32_t>(powerUpgrades.size()))
    return &powerUpgrades[static_cast<size_t>(index)];
  engine::LogError(Object().Path() + ": " + std::string(caller) + " names power entry " + std::to_string(index) +
                   ", but the shop has " + std::to_string(powerUpgrades.size()) + " entries");
  return nullptr;
}

// Works by pointer distance: `upgrade` must be a reference into powerUpgrades, not a copy of an
// entry.
int32_t UpgradeSystem::IndexOf(const PowerUpgrade& upgrade) const {
  return static_cast<int32_t>(&upgrade - powerUpgrades.data());
}

void UpgradeSystem::Upgrade(int32_t index) {
  PowerUpgrade* entry = Entry(index, "Upgrade");
  if (!entry) return;
  PowerUpgrade& upgrade = *entry;
  // At the top the request ends silently; onFailedUpgrade is kept for a lack of gold.
  if (upgrade.upgradeLevel >= upgrade.MaxLevel()) return;
  EconomicSystem* bankFound = EconomicSystem::Instance();
  if (!bankFound) {
    engine::LogError(Object().Path() + ": no EconomicSystem in the scene to pay for power entry " +
                     std::to_string(index));
    return;
  }
  EconomicSystem& bank = *bankFound;
  // An exact match is enough: 50 gold buys a level priced at 50.
  if (bank.Amount() < static_cast<float>(upgrade.upgradePrice)) {
    bank.ShowInsufficientGold();
    upgrade.onFailedUpgrade.Invoke();
    return;
  }
  // Kept because upgradePrice is raised before the trace reports what was charged.
  const int32_t paid = upgrade.upgradePrice;
  {
    // Gold, price and level reach the disk together: a kill between them would keep the gold
    // paid without the level bought, or the raised price without it.
    engine::Preferences& prefs = GetEngine().StoredPreferences();
    // Ends with this block, so the spending and both SetInt calls have to stay inside it.
    const engine::Preferences::Transaction purchase(prefs);
    bank.SpendGold(paid);
    // Despite its name, priceMultiplier is added: a price of 100 with a multiplier of 50 becomes
    // 150.
    upgrade.upgradePrice = upgrade.currentPrice = RaisedPrice(upgrade.upgradePrice, upgrade.priceMultiplier);
    upgrade.powerPriceText->SetText(std::to_string(upgrade.upgradePrice));
    // Listeners find the new price already set, but still the old level and duration.
    upgrade.onUpgradePower.Invoke();
    prefs.SetInt(PriceKey(upgrade), upgrade.upgradePrice);
    // Has to come before ShowDuration and the store, which both use the new level.
    ++upgrade.upgradeLevel;
    ShowDuration(upgrade);
    prefs.SetInt(LevelKey(upgrade), upgrade.upgradeLevel);
  }
  ShowStar(upgrade, upgrade.upgradeLevel - 1);
  engine::TraceComponentEvent(*this, "purchase", [&] {
    return nlohmann::ordered_json{{"index", index}, {"price", paid}, {"level", upgrade.upgradeLevel}};
  });
  // Comes after the raised price was written to the label, so that "MAX" replaces it.
  if (upgrade.upgradeLevel == upgrade.MaxLevel()) {
    ShowMax(upgrade);
    upgrade.onMaximUpgrade.Invoke();
  }
}

void UpgradeSystem::TriggerPower(int32_t index, int32_t timer) { StartPower(index, static_cast<float>(timer)); }

void UpgradeSystem::StartPower(int32_t index, float timer) {
  PowerUpgrade* entry = Entry(index, "StartPower");
  if (!entry) return;
  PowerUpgrade& upgrade = *entry;
  engine::TraceComponentEvent(*this, "power_start", [&] {
    return nlohmann::ordered_json{{"index", index}, {"duration", engine::TraceNumber(timer)}};
  });
  // The start hook fires with or without an indicator; the countdown fields below are set only for
  // entries that have one.
  upgrade.onPowerStart.Invoke();
  if (!upgrade.HasIndicator()) return;
  upgrade.powerObject->SetActive(true);
  upgrade.timeRemaining = timer;
  // Keeps the full length for the power_end trace, as timeRemaining is used up by then.
  upgrade.runDuration = timer;
  upgrade.powerActive = true;
}

int32_t UpgradeSystem::StartUpgradedPower(int32_t index) {
  const std::string& pickup = Power::PickupBeingCollected();
  // A pickup's name, when there is one, lets the error line point to the object with the wrong
  // index. The temporary string lives until Entry returns, long enough for its string_view.
  PowerUpgrade* entry = Entry(index, pickup.empty() ? "StartUpgradedPower" : "the power pickup " + pickup);
  if (!entry) return 0;
  StartPower(index, static_cast<float>(entry->timeDS));
  return entry->upgradeLevel;
}

void UpgradeSystem::OnFrame() {
  const float delta = GetEngine().GetTime().Delta();
  for (PowerUpgrade& upgrade : powerUpgrades) {
    if (!upgrade.powerActive) continue;
    // The end follows one frame after the time runs out: with 0.01 s left and a delta of 0.016,
    // this frame leaves -0.006 and the next calls TimerOut.
    if (upgrade.timeRemaining > 0.0f) {
      upgrade.timeRemaining -= delta;
      DisplayTime(upgrade, upgrade.timeRemaining);
    } else {
      TimerOut(upgrade);
    }
  }
}

void UpgradeSystem::DisplayTime(PowerUpgrade& upgrade, float timeToDisplay) {
  if (!upgrade.HasIndicator()) return;
  upgrade.powerTimeText->SetText(ClockText(timeToDisplay));
}

void UpgradeSystem::TimerOut(PowerUpgrade& upgrade) {
  engine::TraceComponentEvent(*this, "power_end", [&] {
    return nlohmann::ordered_json{{"index", IndexOf(upgrade)}, {"duration", engine::TraceNumber(upgrade.runDuration)}};
  });
  // The hook runs first, while powerActive is still true; the indicator and the fields are reset
  // after it.
  upgrade.onPowerEnd.Invoke();
  if (!upgrade.HasIndicator()) return;
  upgrade.powerObject->SetActive(false);
  upgrade.timeRemaining = 0.0f;
  upgrade.powerActive = false;
}

}  // namespace Zelvorn
