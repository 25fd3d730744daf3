/*
 * Turns the mesh field into a Mesh when SharedMesh is called, caching the result with the name it
 * came from. Writing the field directly therefore takes effect on the next call. A mesh given by
 * code is used as long as the field keeps the marker name.
 */
#include "engine/mesh/MeshFilter.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Registry.h"
#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/MeshAssets.h"
#include "engine/platform/Log.h"

namespace engine {

std::shared_ptr<const Mesh> MeshFilter::SharedMesh() const {
  if (custom_ && mesh == kCustomMesh) return custom_;
  if (mesh != resolvedName_) {
    // Recorded before the lookup, so a name that fails is also remembered and logs its error once,
    // not on every call.
    resolvedName_ = mesh;
    if (MeshAssets::NamesMeshFile(mesh)) {
      resolved_ = GetEngine().System<MeshAssets>().Get(mesh);
      return resolved_;
    }
    resolved_ = BuiltinMesh(mesh);
    if (!resolved_ && !mesh.empty())
      LogError("MeshFilter on " + Object().Path() + ": no built-in mesh named \"" + mesh + "\"");
  }
  return resolved_;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<const Mesh> shared) {
  custom_ = std::move(shared);
  mesh = custom_ ? kCustomMesh : "";
}

void MeshFilter::Describe(TypeRegistration<MeshFilter> type) { type.Field("mesh", &MeshFilter::mesh); }

}  // namespace engine
