/*
 * Polls the bank and the shop every frame and recolours the buttons, so neither has to announce a
 * change of gold, price or level.
 */
#include "game/BuyButtonLook.h"

#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "game/EconomicSystem.h"
#include "game/UpgradeSystem.h"

namespace Zelvorn {

void BuyButtonLook::OnFrame() {
  const EconomicSystem* bank = EconomicSystem::Instance();
  const UpgradeSystem* shop = UpgradeSystem::Instance();
  if (!bank || !shop) return;
  // Stops at the shorter list: with four buttons and three powers, the fourth button keeps its
  // colour.
  for (size_t i = 0; i < buyButtons.size() && i < shop->powerUpgrades.size(); ++i) {
    engine::Image* button = buyButtons[i].Get();
    if (!button) continue;
    const PowerUpgrade& power = shop->powerUpgrades[i];
    // Gold equal to the price is enough: 500 covers 500.
    const bool ready =
        power.upgradeLevel < power.MaxLevel() && bank->Amount() >= static_cast<float>(power.upgradePrice);
    button->color = ready ? readyColor : shortColor;
  }
}

void BuyButtonLook::Describe(engine::TypeRegistration<BuyButtonLook> type) {
  type.Field("buyButtons", &BuyButtonLook::buyButtons)
      .Field("readyColor", &BuyButtonLook::readyColor)
      .Field("shortColor", &BuyButtonLook::shortColor);
}

}  // namespace Zelvorn
