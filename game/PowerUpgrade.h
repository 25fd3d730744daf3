#pragma once
// One entry of the upgrade shop: a timed power's price, level (shown as stars), duration, its
// labels and the scene hooks that switch its effect on and off.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneHook.h"

namespace engine {
class Image;
class SceneObject;
class TextLabel;
template <class T>
class TypeRegistration;
}  // namespace engine

namespace Zelvorn {

struct PowerUpgrade {
  std::string powerName;                      // prefix of the stored keys "<name>_Level" and "<name>_Price"; unique
  int32_t currentPrice = 0;                   // the starting price, default of the stored price; then the next price
  float timeRemaining = 0.0f;                 // seconds of scaled time left while the power runs
  int32_t timeDS = 0;                         // the duration in whole seconds at the current level
  int32_t upgradePrice = 0;                   // private: the next purchase's price, shown in the price label
  int32_t priceMultiplier = 0;                // added to the price after each purchase
  int32_t timeMultiplier = 0;                 // level-0 duration is (5 * timeMultiplier) / 2 seconds
  int32_t upgradeLevel = 0;                   // private: purchases made, 0 to the number of stars
  engine::Ref<engine::Image> powerGoldImage;  // the coin beside the price; maxPowerSprite at the top
  engine::Ref<engine::TextLabel> powerPriceText;               // the price, or "MAX"
  engine::Ref<engine::TextLabel> powerDurationText;            // "Duration / N sec"
  std::vector<engine::Ref<engine::SceneObject>> upgradeStars;  // star i shows once the level exceeds i
  engine::SceneHook onPowerStart;                              // every start, restarts included
  engine::SceneHook onPowerEnd;                                // once the time is up
  engine::Ref<engine::SceneObject> powerObject;                // the running-power indicator
  engine::Ref<engine::TextLabel> powerTimeText;                // the indicator's countdown
  engine::SceneHook onUpgradePower;                            // after every successful purchase
  engine::SceneHook onMaximUpgrade;                            // after the purchase that reaches the top level
  engine::SceneHook onFailedUpgrade;                           // after a purchase refused for lack of gold
  bool powerActive = false;                                    // private: the timer runs

  float runDuration = 0.0f;  // seconds the running power was last started for (traced at its end)

  static void Describe(engine::TypeRegistration<PowerUpgrade> type);

  int32_t MaxLevel() const { return static_cast<int32_t>(upgradeStars.size()); }
  bool HasIndicator() const { return powerTimeText && powerObject; }
};

}  // namespace Zelvorn
