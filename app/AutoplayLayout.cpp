/*
 * Builds the level check's input from live objects, so the path search can start in the middle of
 * play. Cubes and the main cube become integer cells, and colliders become boxes through their
 * bounds. The zone tags come from the main cube's manager, which is therefore looked up before the
 * object tree is searched for zones. The caller must pass a level whose spawner and main cube are
 * set, since both are dereferenced at once.
 */
#include "app/AutoplayLayout.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "game/CountdownTimer.h"
#include "game/GameController.h"
#include "game/LimitedCubes.h"
#include "game/MainCubeManager.h"

namespace zelvorn_app {

namespace {

levelcheck::Box BoxOf(const engine::BoxCollider& collider) {
  const engine::Aabb bounds = collider.Bounds();
  return levelcheck::Box{{bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z}};
}

levelcheck::Cell CellOf(const engine::Transform& transform) {
  const engine::Vec3 p = transform.Position();
  return NearestCell(p.x, p.y, p.z);
}

// An inactive object ends the descent, so zones below it are left out as well; if both tags are
// equal, one box lands in both lists.
void AddZones(const engine::SceneObject& object, const Zelvorn::MainCubeManager& mainCube,
              levelcheck::LevelLayout& layout) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto* collider = object.GetComponent<engine::BoxCollider>()) {
    if (object.CompareTag(mainCube.killZoneTag)) layout.killZones.push_back(BoxOf(*collider));
    if (object.CompareTag(mainCube.winZoneTag)) layout.winZones.push_back(BoxOf(*collider));
  }
  for (const auto& child : object.Children()) AddZones(*child, mainCube, layout);
}

}  // namespace

levelcheck::Cell NearestCell(float x, float y, float z) {
  // Halves round away from zero: 1.4 gives 1, 1.5 gives 2 and -0.5 gives -1.
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), static_cast<int>(std::lround(z))};
}

levelcheck::LevelLayout LayoutOfLiveLevel(const engine::Engine& engine, const Zelvorn::GameController& level) {
  levelcheck::LevelLayout layout;
  const engine::Transform& spawner = *level.cubeSpawner;
  for (int i = 0; i < spawner.ChildCount(); ++i) layout.taken.push_back(CellOf(spawner.Child(i)));
  const engine::SceneObject& mainCube = *level.cubeManagerBrain;
  layout.newest = CellOf(mainCube.GetTransform());
  if (const auto* trigger = mainCube.GetComponent<engine::BoxCollider>()) {
    const levelcheck::Box own = BoxOf(*trigger);
    layout.mainCubeHalfEdge = (own.max[0] - own.min[0]) * 0.5f;
  }
  if (const auto* manager = mainCube.GetComponent<Zelvorn::MainCubeManager>())
    for (const auto& root : engine.Roots()) AddZones(*root, *manager, layout);
  // Without an active block budget or countdown, the matching layout fields keep their defaults.
  if (const auto* budget = engine.FindFirstActive<Zelvorn::LimitedCubes>()) layout.blocksLeft = budget->blocksCount;
  if (const auto* countdown = engine.FindFirstActive<Zelvorn::CountdownTimer>()) {
    layout.secondsLeft = countdown->timeRemaining;
    layout.countdownRunning = countdown->Running();
  }
  layout.hopInterval = level.cubeChangePlaceSpeed;
  layout.hasPasted = level.HasPasted();
  return layout;
}

}  // namespace zelvorn_app
