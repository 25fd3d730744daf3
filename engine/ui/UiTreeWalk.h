#pragma once
// Walks the UI trees of the scene in draw order: tree order, an object before its children and
// earlier siblings before later ones, so whatever is visited later draws on top.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/DisplayGroup.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

class Engine;
class SceneObject;
class UiCanvas;

struct UiVisit {
  SceneObject& object;
  const UiCanvas& canvas;        // the nearest canvas at or above the object
  const UiPlacement& placement;  // the object's place on the screen
  const GroupState& group;       // display groups on the object and above it
};

// Calls `visit` for every active object at or below an enabled canvas. The references in a visit
// last for the call only, and `visit` must not add, remove or move objects.
// Only the scene's root objects that hold one of `canvases` are entered.
void WalkUi(const Engine& engine, const std::vector<Ref<UiCanvas>>& canvases,
            const std::function<void(const UiVisit&)>& visit);

}  // namespace engine
