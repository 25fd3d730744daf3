/*
 * Keeps the gold amount in _gold and mirrors it to the stored preferences and the label. OnCreated
 * takes over the stored amount; after that AddGold and SpendGold change _gold and hand over to
 * Changed, which stores, shows and traces the result. A refused spend returns before Changed, so
 * nothing is written.
 */
#include "game/EconomicSystem.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentTrace.h"
#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/data/Registry.h"
#include "engine/platform/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/TextLabel.h"
#include "game/AmountText.h"

namespace Zelvorn {

namespace {
constexpr const char* kGoldKey = "Gold";
constexpr int32_t kShortcutGold = 500;
}  // namespace

void EconomicSystem::Describe(engine::TypeRegistration<EconomicSystem> type) {
  // AddGold is overloaded, so the typed member pointer picks the version with one parameter for
  // the operation.
  void (EconomicSystem::*addGold)(int32_t) = &EconomicSystem::AddGold;
  type.Required("goldText", &EconomicSystem::goldText)
      .Required("insuficientGoldPopUp", &EconomicSystem::insuficientGoldPopUp)
      .Field("_gold", &EconomicSystem::_gold)
      .Operation("AddGold", addGold)
      .Operation("SpendGold", &EconomicSystem::SpendGold)
      .Operation("ShowInsufficientGold", &EconomicSystem::ShowInsufficientGold);
}

void EconomicSystem::OnCreated() {
  engine::SharedInstance<EconomicSystem>::Set(*this);
  // _gold still holds the scene's value here and serves as the default when nothing is stored.
  const float stored = GetEngine().StoredPreferences().GetFloat(kGoldKey, _gold);
  // Only a damaged store can hold such a value; the game itself never writes one. The stored
  // value is left as it is, so nothing is lost until the next change overwrites it.
  if (std::isfinite(stored) && stored >= 0.0f) {
    _gold = stored;
  } else {
    engine::LogWarning(Object().Path() + ": stored \"Gold\" holds " + AmountText(stored) +
                       ", which is no amount of gold; starting from " + AmountText(_gold));
  }
  goldText->SetText(AmountText(_gold));
}

void EconomicSystem::OnFrame() {
  // The up key adds 500 gold on the frame it goes down, not while it is held.
  if (GetEngine().GetInput().KeyWentDown("up")) AddGold(kShortcutGold, "shortcut");
}

void EconomicSystem::AddGold(int32_t moneyValue) { AddGold(moneyValue, "hook"); }

void EconomicSystem::AddGold(int32_t moneyValue, std::string_view reason) {
  // The sum is a float, so whole amounts are exact up to 16777216; adding 1 to that leaves it
  // unchanged.
  _gold += static_cast<float>(moneyValue);
  Changed(static_cast<float>(moneyValue), reason);
}

void EconomicSystem::SpendGold(int32_t moneyValue) {
  const auto amount = static_cast<float>(moneyValue);
  // Spending the exact balance is allowed: 500 from 500 leaves 0. The negated test also refuses
  // when _gold is not a number.
  if (!(_gold >= amount)) {
    engine::LogWarning("Insufficient Gold");
    return;
  }
  _gold -= amount;
  Changed(-amount, "spend");
}

void EconomicSystem::ShowInsufficientGold() {
  engine::TraceComponentEvent(*this, "insufficient_gold");
  insuficientGoldPopUp->Play();
}

// Call this after _gold has changed: delta goes only into the trace, while the store and the label
// take the new total. Spending 200 from 500 traces amount -200 and gold 300.
void EconomicSystem::Changed(float delta, std::string_view reason) {
  GetEngine().StoredPreferences().SetFloat(kGoldKey, _gold);
  goldText->SetText(AmountText(_gold));
  engine::TraceComponentEvent(*this, "gold", [&] {
    return nlohmann::ordered_json{
        {"amount", engine::TraceNumber(delta)}, {"reason", reason}, {"gold", engine::TraceNumber(_gold)}};
  });
}

}  // namespace Zelvorn
