/*
 * Turns the running scene into a flat list of marked cells for the terminal to draw. The game
 * controller supplies the plane, the preview and the placed cubes; each drawn mesh in that plane
 * is then classified and added. Nothing is kept between calls, so each call reads the scene
 * afresh.
 */
#include "app/terminal/PlayPlane.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "game/CubePosition.h"
#include "game/GameController.h"
#include "game/MainCubeManager.h"
#include "game/Power.h"

namespace zelvorn_terminal {

namespace {

// Pickups are told by their components' registered names, so that the kinds of pickup the game
// gains later show up here without this file knowing their classes.
bool Carries(const engine::SceneObject& object, std::string_view typeName) {
  return object.GetComponent(typeName) != nullptr;
}

using CubeSet = std::unordered_set<const engine::SceneObject*>;

// The first match wins, so the order is the rule: a placed cube that is also the preview comes out
// as Preview. Tags are read from the main cube's manager; without one those tests are skipped, and
// pickups are still found by component.
CellKind KindOf(const engine::SceneObject& object, const Zelvorn::GameController& controller,
                const Zelvorn::MainCubeManager* mainCube, const CubeSet& cubes) {
  if (&object == controller.cubeManagerBrain.Get() || Carries(object, "MainCubeManager")) return CellKind::MainCube;
  if (const engine::Transform* preview = controller.cubeToPlace.Get(); preview && &preview->Object() == &object)
    return CellKind::Preview;
  if (mainCube && object.CompareTag(mainCube->powerTag)) return CellKind::Power;
  if (Carries(object, "Power")) return CellKind::Power;
  if (Carries(object, "Gold")) return CellKind::Gold;
  if (mainCube && object.CompareTag(mainCube->killZoneTag)) return CellKind::KillZone;
  if (mainCube && object.CompareTag(mainCube->winZoneTag)) return CellKind::WinZone;
  return cubes.contains(&object) ? CellKind::Cube : CellKind::Other;
}

// A mesh the window would draw: visible, enabled, with a mesh to show.
bool IsDrawn(const engine::MeshRenderer& renderer) {
  if (!renderer.visible || !renderer.IsActiveAndEnabled()) return false;
  const auto* filter = renderer.Object().GetComponent<engine::MeshFilter>();
  return filter && filter->IsActiveAndEnabled() && filter->SharedMesh();
}

}  // namespace

// Returns before `z` is set when the controller is missing or inactive, so callers must test it.
PlayPlane ReadPlayPlane(const engine::Engine& engine) {
  PlayPlane plane;
  const Zelvorn::GameController* controller = Zelvorn::GameController::Instance();
  if (!controller || !controller->IsActiveAndEnabled()) return plane;
  plane.z = controller->NewestCell().z;
  plane.hop = zelvorn_app::ReadHopClock();
  const Zelvorn::MainCubeManager* mainCube = Zelvorn::MainCubeManager::Instance();
  CubeSet cubes;  // looked up per mesh: a level may hold thousands of cubes
  // A reference whose object is gone yields null and is left out.
  for (const auto& cube : controller->PlacedCubes())
    if (const engine::SceneObject* object = cube.Get()) cubes.insert(object);
  engine.ForEachComponent([&](engine::Component& component) {
    const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(&component);
    if (!renderer || !IsDrawn(*renderer)) return;
    Zelvorn::CubePosition cell;
    cell.SetFromPosition(renderer->GetTransform().Position());
    // `z` was set above, so the dereference holds.
    if (cell.z != *plane.z) return;
    CellMark mark{cell.x, cell.y, KindOf(renderer->Object(), *controller, mainCube, cubes)};
    // The index stays -1 for a power known only by its tag.
    if (const auto* power = renderer->Object().GetComponent<Zelvorn::Power>(); power && mark.kind == CellKind::Power)
      mark.power = power->powerIndex;
    plane.marks.push_back(mark);
    // With several main cube meshes, the last one visited becomes the focus.
    if (mark.kind == CellKind::MainCube) plane.focus = mark;
  });
  return plane;
}

}  // namespace zelvorn_terminal
