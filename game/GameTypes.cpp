#include "game/GameTypes.h"

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Registry.h"
#include "engine/ui/TextLabel.h"
#include "game/CountdownTimer.h"
#include "game/GameController.h"
#include "game/GameMode.h"
#include "game/LevelSystem.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"
#include "game/Power.h"

namespace Zelvorn {

void RegisterGameTypes() {
  auto& registry = engine::TypeRegistry();
  GameController::Describe(registry.AddComponent<GameController>("GameController"));
  MainCubeManager::Describe(registry.AddComponent<MainCubeManager>("MainCubeManager"));
  CountdownTimer::Describe(registry.AddComponent<CountdownTimer>("CountdownTimer"));
  LimitedCubes::Describe(registry.AddComponent<LimitedCubes>("LimitedCubes"));
  GameMode::Describe(registry.AddComponent<GameMode>("GameMode"));
  LevelSystem::Describe(registry.AddComponent<LevelSystem>("LevelSystem"));
  Power::Describe(registry.AddComponent<Power>("Power"));
}

}  // namespace Zelvorn
