/*
 * Turns a blueprint into live objects in a fixed order: absolute references are looked up first,
 * then the objects are made with their components, linked into trees, adopted by the engine, given
 * their field values and handed to GoLive last. BuildScene does this for every root of a scene,
 * Build for one template instance. Ownership moves out of `made` as the trees are linked, while
 * the raw pointers in `built` stay in node order, so that fields can still be matched to their
 * objects.
 */
#include "engine/data/SceneBuilder.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "engine/data/ApplyContext.h"
#include "engine/data/Blueprint.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Runs before any object is made, so a failure leaves nothing to undo. It stops at the first
// reference that finds nothing and logs that one only.
bool SceneHasAbsoluteTargets(Engine& engine, const Blueprint& bp) {
  for (const RefTarget* ref : bp.absoluteRefs) {
    if (!engine.Find(ref->absolutePath)) {
      LogError(bp.file.generic_string() + ": " + ref->pointer + "/ref: reference to nothing in the scene: \"" +
               ref->absolutePath + "\"");
      return false;
    }
  }
  return true;
}

// Makes every object of the blueprint and links them into trees; returns them in node order.
std::vector<std::unique_ptr<SceneObject>> MakeObjects(Engine& engine, const Blueprint& bp) {
  std::vector<std::unique_ptr<SceneObject>> made;
  made.reserve(bp.nodes.size());
  for (const NodeBlueprint& node : bp.nodes) {
    auto object = engine.MakeObject(node.name);
    object->SetTag(node.tag);
    object->SetLayer(node.layer);
    object->SetActive(node.active);
    Transform& t = object->GetTransform();
    t.SetLocalPosition(node.position);
    t.SetLocalRotation(node.rotation);
    t.SetLocalScale(node.scale);
    // Attach order matters: ApplyFields pairs the i-th component of the blueprint with the i-th
    // one of the object.
    for (const ComponentBlueprint& c : node.components) object->Attach(c.type->make(), c.type, c.type->frameHooks);
    made.push_back(std::move(object));
  }
  return made;
}

// Needs every object of the blueprint to exist already, because the context resolves against the
// whole `built` list and a field of node 0 may refer to a later node.
void ApplyFields(Engine& engine, const Blueprint& bp, const std::vector<SceneObject*>& built) {
  ApplyContext context(engine, bp, built);
  for (size_t n = 0; n < bp.nodes.size(); ++n) {
    const auto& components = bp.nodes[n].components;
    for (size_t i = 0; i < components.size(); ++i) {
      Component& component = *built[n]->Components()[i];
      // A field's apply casts this void pointer straight back to the concrete type, so it must
      // come from the type's own `self` and not from the address of the Component base.
      void* self = components[i].type->self(component);
      for (const auto& [field, value] : components[i].fields) field->apply(self, *value, context);
    }
  }
}

// Adopts children under their parents (node order puts parents first) and returns the roots'
// objects, still owned by `made`.
std::vector<SceneObject*> LinkTrees(Engine& engine, const Blueprint& bp,
                                    std::vector<std::unique_ptr<SceneObject>>& made,
                                    std::vector<std::unique_ptr<SceneObject>>& roots) {
  // The raw pointers are taken before any move, since adopting a child leaves its entry in `made`
  // null.
  std::vector<SceneObject*> built(made.size());
  for (size_t i = 0; i < made.size(); ++i) built[i] = made[i].get();
  // Node order puts parents first, so siblings keep their file order.
  for (size_t i = 0; i < made.size(); ++i) {
    const int parent = bp.nodes[i].parent;
    // With parents -1, 0 and 1, node 1 goes under built[0] and node 2 under built[1]; only made[0]
    // still owns its object and is left for the roots loop.
    if (parent >= 0) engine.Adopt(std::move(made[i]), &built[static_cast<size_t>(parent)]->GetTransform());
  }
  for (int root : bp.roots) roots.push_back(std::move(made[static_cast<size_t>(root)]));
  return built;
}

}  // namespace

bool BuildScene(Engine& engine, const Blueprint& scene) {
  if (!SceneHasAbsoluteTargets(engine, scene)) return false;
  auto made = MakeObjects(engine, scene);
  std::vector<std::unique_ptr<SceneObject>> roots;
  const std::vector<SceneObject*> built = LinkTrees(engine, scene, made, roots);
  std::vector<SceneObject*> live;
  for (size_t i = 0; i < roots.size(); ++i) {
    // LinkTrees fills `roots` in the order of scene.roots, so index i means the same root in both.
    SceneObject& root = engine.Adopt(std::move(roots[i]), nullptr);
    if (scene.nodes[static_cast<size_t>(scene.roots[i])].survivesSceneLoads) root.SurviveSceneLoads();
    live.push_back(&root);
  }
  // Waits until all roots are adopted, and comes before GoLive so that no object goes live with
  // fields unset.
  ApplyFields(engine, scene, built);
  engine.GoLive(live);
  return true;
}

namespace {

SceneObject* Build(const Template& tmpl, Transform* parent, const Vec3* position, const Quat* rotation) {
  if (!tmpl) {
    LogError("cannot instantiate an unset template");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  const Blueprint& bp = *tmpl.Get();
  if (!SceneHasAbsoluteTargets(engine, bp)) return nullptr;
  auto made = MakeObjects(engine, bp);
  std::vector<std::unique_ptr<SceneObject>> roots;
  const std::vector<SceneObject*> built = LinkTrees(engine, bp, made, roots);
  SceneObject& root = engine.Adopt(std::move(roots.front()), parent);
  // `position` and `rotation` are given together or not at all, as only the first is tested. The
  // root already has its parent here, which a world placement under that parent depends on.
  if (position) root.GetTransform().SetPositionAndRotation(*position, *rotation);
  ApplyFields(engine, bp, built);
  engine.GoLive({&root});
  return &root;
}

}  // namespace

SceneObject* Instantiate(const Template& tmpl, Vec3 position, Quat rotation, Transform* parent) {
  return Build(tmpl, parent, &position, &rotation);
}

SceneObject* InstantiateUnder(const Template& tmpl, Transform& parent) {
  return Build(tmpl, &parent, nullptr, nullptr);
}

}  // namespace engine
