/*
 * Publishes a shop entry's tunable fields under the names scene files use. Registration doesn't
 * make a value permanent: UpgradeSystem overwrites some of these fields once it loads the entry.
 * currentPrice, for one, starts as the scene's price and then follows each purchase.
 */
#include "game/PowerUpgrade.h"

#include "engine/data/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

namespace Zelvorn {

// upgradePrice, upgradeLevel and powerActive are the shop's own state, never scene data.
void PowerUpgrade::Describe(engine::TypeRegistration<PowerUpgrade> type) {
  // A scene value for timeDS lasts only until the shop's first frame, which recomputes it from the
  // level and timeMultiplier; tune timeMultiplier instead.
  type.Field("powerName", &PowerUpgrade::powerName)
      .Field("currentPrice", &PowerUpgrade::currentPrice)
      .Field("timeRemaining", &PowerUpgrade::timeRemaining)
      .Field("timeDS", &PowerUpgrade::timeDS)
      .Field("priceMultiplier", &PowerUpgrade::priceMultiplier)
      .Field("timeMultiplier", &PowerUpgrade::timeMultiplier)
      .Field("powerGoldImage", &PowerUpgrade::powerGoldImage)
      .Field("powerPriceText", &PowerUpgrade::powerPriceText)
      .Field("powerDurationText", &PowerUpgrade::powerDurationText)
      .Field("upgradeStars", &PowerUpgrade::upgradeStars)
      .Field("onPowerStart", &PowerUpgrade::onPowerStart)
      .Field("onPowerEnd", &PowerUpgrade::onPowerEnd)
      .Field("powerObject", &PowerUpgrade::powerObject)
      .Field("powerTimeText", &PowerUpgrade::powerTimeText)
      .Field("onUpgradePower", &PowerUpgrade::onUpgradePower)
      .Field("onMaximUpgrade", &PowerUpgrade::onMaximUpgrade)
      .Field("onFailedUpgrade", &PowerUpgrade::onFailedUpgrade);
}

}  // namespace Zelvorn
