/*
 * Visits UI objects depth first, handing placement and group state down as arguments so that no
 * visit has to climb back up. WalkUi picks the roots, FindCanvases descends each branch to its
 * first enabled canvas, and WalkElement takes over from there.
 */
#include "engine/ui/UiTreeWalk.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

using Visitor = std::function<void(const UiVisit&)>;

void WalkElement(SceneObject& object, const UiCanvas& canvas, const UiPlacement& placement, const GroupState& above,
                 const Visitor& visit) {
  const GroupState group = above.Under(object.GetComponent<DisplayGroup>());
  visit(UiVisit{object, canvas, placement, group});
  for (const auto& child : object.Children()) {
    // Leaves out the whole subtree of an inactive child.
    if (!child->ActiveSelf()) continue;
    if (const UiCanvas* nested = CanvasOn(*child)) {
      // A nested canvas gets a fresh placement, but the groups above it still apply.
      WalkElement(*child, *nested, PlaceCanvas(*nested), group, visit);
    } else if (const UiRect* rect = child->GetComponent<UiRect>()) {
      WalkElement(*child, canvas, PlaceInside(placement, *rect), group, visit);
    } else {
      WalkElement(*child, canvas, placement, group, visit);
    }
  }
}

// Above any canvas only the groups matter: they still reach the UI below.
void FindCanvases(SceneObject& object, const GroupState& above, const Visitor& visit) {
  if (!object.ActiveSelf()) return;
  const GroupState group = above.Under(object.GetComponent<DisplayGroup>());
  if (const UiCanvas* canvas = CanvasOn(object)) {
    // Passes `above`, not `group`: WalkElement applies this object's own group itself, and
    // counting it twice would turn an opacity of 0.5 into 0.25. It also covers canvases nested
    // below, hence the return.
    WalkElement(object, *canvas, PlaceCanvas(*canvas), above, visit);
    return;
  }
  for (const auto& child : object.Children()) FindCanvases(*child, group, visit);
}

}  // namespace

void WalkUi(const Engine& engine, const std::vector<Ref<UiCanvas>>& canvases, const Visitor& visit) {
  std::vector<const SceneObject*> uiRoots;
  for (const Ref<UiCanvas>& canvas : canvases) {
    if (!canvas) continue;
    const SceneObject* root = &canvas->Object();
    while (root->Parent()) root = root->Parent();
    uiRoots.push_back(root);
  }
  // Follows the engine's root order, not the order in which canvases were enabled, so drawing
  // keeps to the tree. A root with two canvases is listed twice in uiRoots but entered once.
  for (const auto& root : engine.Roots())
    if (std::find(uiRoots.begin(), uiRoots.end(), root.get()) != uiRoots.end())
      FindCanvases(*root, GroupState{}, visit);
}

}  // namespace engine
