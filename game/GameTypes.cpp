/*
 * Ties the type names written in level data to the C++ classes behind them. One function takes the
 * engine's type registry, adds each class under a string, and hands the resulting registration
 * straight to that class's static Describe, which declares the fields and operations scene files
 * can name. A new component needs its own line here, with its header included above, before level
 * data can use it.
 */
#include "game/GameTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/ArowControl.h"
#include "game/BuyButtonLook.h"
#include "game/CountdownTimer.h"
#include "game/EconomicSystem.h"
#include "game/GameController.h"
#include "game/GameMode.h"
#include "game/Gold.h"
#include "game/GoldMagnet.h"
#include "game/GoldMagnetBrain.h"
#include "game/LastChanceWarning.h"
#include "game/LevelSystem.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"
#include "game/MultiplyGoldBrain.h"
#include "game/Power.h"
#include "game/PowerUpgrade.h"
#include "game/PreviewArrow.h"
#include "game/SlowMotion.h"
#include "game/SppedManage.h"
#include "game/UpgradeSystem.h"
#include "game/WinStars.h"

namespace Zelvorn {

void RegisterGameTypes() {
  // Held by reference, so the additions land in the registry itself and not in a copy.
  auto& registry = engine::TypeRegistry();
  // The strings are keys in level data: GeneratedLevelTemplate looks up "GameController",
  // "SppedManage", "CountdownTimer" and "LimitedCubes" by exact comparison. A class can be renamed
  // freely, but a changed string, odd spelling included, no longer matches existing data.
  GameController::Describe(registry.AddComponent<GameController>("GameController"));
  MainCubeManager::Describe(registry.AddComponent<MainCubeManager>("MainCubeManager"));
  CountdownTimer::Describe(registry.AddComponent<CountdownTimer>("CountdownTimer"));
  LimitedCubes::Describe(registry.AddComponent<LimitedCubes>("LimitedCubes"));
  LastChanceWarning::Describe(registry.AddComponent<LastChanceWarning>("LastChanceWarning"));
  BuyButtonLook::Describe(registry.AddComponent<BuyButtonLook>("BuyButtonLook"));
  WinStars::Describe(registry.AddComponent<WinStars>("WinStars"));
  GameMode::Describe(registry.AddComponent<GameMode>("GameMode"));
  LevelSystem::Describe(registry.AddComponent<LevelSystem>("LevelSystem"));
  Power::Describe(registry.AddComponent<Power>("Power"));
  EconomicSystem::Describe(registry.AddComponent<EconomicSystem>("EconomicSystem"));
  Gold::Describe(registry.AddComponent<Gold>("Gold"));
  GoldMagnet::Describe(registry.AddComponent<GoldMagnet>("GoldMagnet"));
  // Added with AddRecord where the others use AddComponent; Describe is called the same way.
  PowerUpgrade::Describe(registry.AddRecord<PowerUpgrade>("PowerUpgrade"));
  UpgradeSystem::Describe(registry.AddComponent<UpgradeSystem>("UpgradeSystem"));
  ArowControl::Describe(registry.AddComponent<ArowControl>("ArowControl"));
  GoldMagnetBrain::Describe(registry.AddComponent<GoldMagnetBrain>("GoldMagnetBrain"));
  MultiplyGoldBrain::Describe(registry.AddComponent<MultiplyGoldBrain>("MultiplyGoldBrain"));
  SlowMotion::Describe(registry.AddComponent<SlowMotion>("SlowMotion"));
  SppedManage::Describe(registry.AddComponent<SppedManage>("SppedManage"));
  PreviewArrow::Describe(registry.AddComponent<PreviewArrow>("PreviewArrow"));
}

}  // namespace Zelvorn
