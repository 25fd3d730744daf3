/*
 * Bakes the meshes below the object into one mesh in a single synchronous pass. MergeChildMeshes
 * moves the object to a neutral pose, has EntriesBelow collect the pieces with their matrices,
 * merges them, restores the pose and then deals with the direct children. That order matters: the
 * matrices are valid only in the neutral pose, and the children must still exist and be active
 * while they are collected.
 */
#include "presentation/SimpleMeshesCombine.h"

#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/Registry.h"
#include "engine/mesh/MergeMeshes.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"

namespace Zelvorn {

namespace {

bool HasBoxCollider(const engine::SceneObject& object) { return object.GetComponent<engine::BoxCollider>() != nullptr; }

// Depth first, the object itself first; inactive objects and everything under them are left out.
void CollectMeshFilters(const engine::SceneObject& object, std::vector<engine::MeshFilter*>& out) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components())
    if (auto* filter = dynamic_cast<engine::MeshFilter*>(component.get())) out.push_back(filter);
  for (const auto& child : object.Children()) CollectMeshFilters(*child, out);
}

std::vector<engine::MergeEntry> EntriesBelow(const engine::SceneObject& root) {
  std::vector<engine::MeshFilter*> filters;
  CollectMeshFilters(root, filters);
  std::vector<engine::MergeEntry> entries;
  for (engine::MeshFilter* filter : filters) {
    engine::SceneObject& piece = filter->Object();
    // The root's own mesh is left out because the result replaces it. A box collider excludes only
    // the piece that has it; pieces beneath that one are still merged.
    if (&piece == &root || HasBoxCollider(piece)) continue;
    entries.push_back({filter->SharedMesh(), 0, piece.GetTransform().LocalToWorld()});
  }
  return entries;
}

size_t TotalVertices(const std::vector<engine::MergeEntry>& entries) {
  size_t total = 0;
  for (const auto& entry : entries)
    if (entry.mesh) total += entry.mesh->VertexCount();
  return total;
}

}  // namespace

void SimpleMeshesCombine::MergeChildMeshes() {
  engine::Transform& t = GetTransform();
  const engine::Quat rotation = t.Rotation();
  const engine::Vec3 position = t.Position();
  // With the object unrotated at the origin, the pieces' world matrices no longer contain its
  // rotation and position. Otherwise both would be baked into the vertices and applied a second
  // time when the mesh is drawn.
  t.SetRotation(engine::IdentityRotation());
  t.SetPosition(engine::Vec3(0.0f));

  const std::vector<engine::MergeEntry> entries = EntriesBelow(Object());
  // Indices past 16 bits would wrap into a corrupted mesh: such a merge gets 32-bit indices.
  auto format = engine::IndexFormat::UInt16;
  if (const size_t vertices = TotalVertices(entries); vertices > engine::MaxVertexCount(format)) {
    format = engine::IndexFormat::UInt32;
    engine::LogWarning("Combine Meshes on " + Object().Path() + ": " + std::to_string(vertices) +
                       " vertices are more than 16-bit indices address; the merged mesh uses 32-bit indices");
  }
  auto merged = std::make_shared<const engine::Mesh>(engine::MergeMeshes(entries, format));
  if (auto* own = Object().GetComponent<engine::MeshFilter>())
    own->SetSharedMesh(merged);
  else
    engine::LogError("Combine Meshes on " + Object().Path() + ": the object has no MeshFilter for the merged mesh");

  t.SetRotation(rotation);
  t.SetPosition(position);

  // Collected first, because removing a child while walking Children() would change the list being
  // walked.
  std::vector<engine::SceneObject*> treated;
  // combineMeshType matters only here; it does not change which meshes were merged.
  for (const auto& child : Object().Children())
    if (combineMeshType == CombineType::CombineAll || !HasBoxCollider(*child)) treated.push_back(child.get());
  for (engine::SceneObject* child : treated) {
    if (deactivateMeshType != DeactivateType::DestroyInactiveObjects)
      child->SetActive(false);
    else if (GetEngine().HooksRunning())  // bound to a button or a hook: the locked scene removes at the frame's end
      child->Remove();
    else
      GetEngine().RemoveNow(*child);
  }
}

void SimpleMeshesCombine::Describe(engine::TypeRegistration<SimpleMeshesCombine> type) {
  type.Field("combineMeshType", &SimpleMeshesCombine::combineMeshType)
      .Field("deactivateMeshType", &SimpleMeshesCombine::deactivateMeshType)
      .Operation("MergeChildMeshes", &SimpleMeshesCombine::MergeChildMeshes);
}

}  // namespace Zelvorn
