#include "app/LossCause.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/CountdownTimer.h"
#include "game/GameController.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"

namespace zelvorn_app {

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

// The countdown and the block budget switch their own objects off when they end a level, so
// they are looked for among every live component, active or not.
template <class T, class Ended>
bool AnyEnded(const engine::Engine& engine, Ended ended) {
  bool found = false;
  engine.ForEachComponent([&](engine::Component& component) {
    if (const auto* typed = dynamic_cast<const T*>(&component); typed && ended(*typed)) found = true;
  });
  return found;
}

}  // namespace

std::string LossCause(const engine::Engine& engine) {
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  if (!controller || !controller->GameOverDone()) return "";
  if (AnyEnded<Zelvorn::CountdownTimer>(
          engine, [](const Zelvorn::CountdownTimer& t) { return t.timeRemaining <= 0.0f && !t.Running(); }))
    return "Time ran out!";
  // On its last block the budget keeps its count of 1 and ends the level by switching itself off.
  if (AnyEnded<Zelvorn::LimitedCubes>(engine, [](const Zelvorn::LimitedCubes& b) {
        return b.ModeOn() && b.blocksCount <= 1 && !b.Object().ActiveSelf();
      }))
    return "Out of blocks!";
  if (const Zelvorn::MainCubeManager* cube = Zelvorn::MainCubeManager::Instance()) {
    const engine::Vec3 cell = glm::round(cube->GetTransform().Position());
    for (const auto& root : engine.Roots())
      if (TaggedIn(*root, cube->killZoneTag, cell)) return "You hit a red stripe block!";
  }
  return "No free cell for the next cube!";
}

}  // namespace zelvorn_app
