#include "game/GameTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/ArowControl.h"
#include "game/CountdownTimer.h"
#include "game/EconomicSystem.h"
#include "game/GameController.h"
#include "game/GameMode.h"
#include "game/Gold.h"
#include "game/GoldMagnet.h"
#include "game/GoldMagnetBrain.h"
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

namespace Zelvorn {

void RegisterGameTypes() {
  auto& registry = engine::TypeRegistry();
  registry.AddComponent<GameController>("GameController")
      .Field("explosionForce", &GameController::explosionForce)
      .Field("explosionRadius", &GameController::explosionRadius)
      .Field("changePosition", &GameController::changePosition)
      .Field("cubeChangePlaceSpeed", &GameController::cubeChangePlaceSpeed)
      .Field("levelWinPanel", &GameController::levelWinPanel)
      .Field("levelOverPanel", &GameController::levelOverPanel)
      .Field("cubeToCreate", &GameController::cubeToCreate)
      .Field("cubeManagerBrain", &GameController::cubeManagerBrain)
      .Field("vfx", &GameController::vfx)
      .Field("uiPanel", &GameController::uiPanel)
      .Field("brokenScreenPanel", &GameController::brokenScreenPanel)
      .Field("cubeSpawner", &GameController::cubeSpawner)
      .Field("cubeToPlace", &GameController::cubeToPlace)
      .Field("onPasteNewCube", &GameController::onPasteNewCube)
      .Field("onGameWin", &GameController::onGameWin)
      .Field("onGameLose", &GameController::onGameLose)
      .Operation("PasteCube", &GameController::PasteCube)
      .Operation("GameOver", &GameController::GameOver)
      .Operation("GameWin", &GameController::GameWin)
      .Operation("RestartLevel", &GameController::RestartLevel)
      .Operation("NextLevel", &GameController::NextLevel)
      .Operation("SetUiTransition", &GameController::SetUiTransition)
      .Operation("NoOperation", &GameController::NoOperation);
  registry.AddComponent<MainCubeManager>("MainCubeManager")
      .Field("killZoneTag", &MainCubeManager::killZoneTag)
      .Field("winZoneTag", &MainCubeManager::winZoneTag)
      .Field("powerTag", &MainCubeManager::powerTag)
      .Field("encouragingTextHitLayerMask", &MainCubeManager::encouragingTextHitLayerMask)
      .Field("encouragingTextInstantiatePosition", &MainCubeManager::encouragingTextInstantiatePosition)
      .Field("encouragingTextPrefab", &MainCubeManager::encouragingTextPrefab)
      .Field("gameOverFX", &MainCubeManager::gameOverFX)
      .Field("gameWinFX", &MainCubeManager::gameWinFX)
      .Field("onCollectPowers", &MainCubeManager::onCollectPowers)
      .Field("cameraFollowTarget", &MainCubeManager::cameraFollowTarget)
      .Field("collectItemSound", &MainCubeManager::collectItemSound)
      .Operation("ResetHitsCount", &MainCubeManager::ResetHitsCount);
  registry.AddComponent<CountdownTimer>("CountdownTimer")
      .Field("uiPanel", &CountdownTimer::uiPanel)
      .Field("timeRemaining", &CountdownTimer::timeRemaining)
      .Field("timeText", &CountdownTimer::timeText)
      .Operation("InitializeTimer", &CountdownTimer::InitializeTimer)
      .Operation("StartCountdown", &CountdownTimer::StartCountdown);
  registry.AddComponent<LimitedCubes>("LimitedCubes")
      .Field("uiPanel", &LimitedCubes::uiPanel)
      .Field("blocksCountText", &LimitedCubes::blocksCountText)
      .Field("blocksCount", &LimitedCubes::blocksCount)
      .Operation("InitializeLimitedCubes", &LimitedCubes::InitializeLimitedCubes)
      .Operation("DecreaseBlocks", &LimitedCubes::DecreaseBlocks);
  registry.AddComponent<GameMode>("GameMode")
      .Field("enableCountdownTimmer", &GameMode::enableCountdownTimmer)
      .Field("enableLimitedCubes", &GameMode::enableLimitedCubes);
  registry.AddComponent<LevelSystem>("LevelSystem")
      .Field("initializeOnStart", &LevelSystem::initializeOnStart)
      .Field("randomizeLevelsAfterLastLevel", &LevelSystem::randomizeLevelsAfterLastLevel)
      .Field("instantiateInParent", &LevelSystem::instantiateInParent)
      .Field("levelPrefabs", &LevelSystem::levelPrefabs)
      .Field("currentLeveltext", &LevelSystem::currentLeveltext)
      .Field("currentLevelIndex", &LevelSystem::currentLevelIndex)
      .Field("lastLevelIndex", &LevelSystem::lastLevelIndex)
      .Operation("NextLevel", &LevelSystem::NextLevel)
      .Operation("SpawnLevel", &LevelSystem::SpawnLevel);
  registry.AddComponent<Power>("Power")
      .Field("powerIndex", &Power::powerIndex)
      .Field("collectEfect", &Power::collectEfect)
      .Operation("TriggerPower", &Power::TriggerPower);
  EconomicSystem::Describe(registry.AddComponent<EconomicSystem>("EconomicSystem"));
  Gold::Describe(registry.AddComponent<Gold>("Gold"));
  GoldMagnet::Describe(registry.AddComponent<GoldMagnet>("GoldMagnet"));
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
