#include "app/window/LossCause.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/CountdownTimer.h"
#include "game/GameController.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"

namespace zelvorn_window {

namespace {

// An object of `tag` in `cell`: the main cube touches a kill zone by landing in its cell.
bool TaggedIn(const engine::SceneObject& object, const std::string& tag, engine::Vec3 cell) {
  if (object.ActiveInHierarchy() && object.CompareTag(tag)) {
    const engine::Vec3 d = glm::abs(object.GetTransform().Position() - cell);
    if (d.x < 0.6f && d.y < 0.6f && d.z < 0.6f) return true;
  }
  for (const auto& child : object.Children())
    if (TaggedIn(*child, tag, cell)) return true;
  return false;
}

}  // namespace

std::string LossCause(const engine::Engine& engine) {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  if (!controller || !controller->GameOverDone()) return "";
  if (const auto* timer = engine.FindFirstActive<Zelvorn::CountdownTimer>(); timer && timer->timeRemaining <= 0.0f)
    return "Time ran out!";
  if (const auto* budget = engine.FindFirstActive<Zelvorn::LimitedCubes>();
      budget && budget->ModeOn() && budget->blocksCount <= 0)
    return "Out of blocks!";
  if (const Zelvorn::MainCubeManager* cube = Zelvorn::MainCubeManager::Instance()) {
    const engine::Vec3 cell = glm::round(cube->GetTransform().Position());
    for (const auto& root : engine.Roots())
      if (TaggedIn(*root, cube->killZoneTag, cell)) return "You hit a red stripe block!";
  }
  return "No free cell for the next cube!";
}

}  // namespace zelvorn_window
