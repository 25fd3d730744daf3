#pragma once
// An authoring tool: merges the meshes of the pieces under its object into one mesh on the
// object, then switches off or removes the merged pieces. Pieces with a box collider are never
// merged. Level authors run it through `zelvorn combine-meshes`; no game code calls it.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeRegistration;
}

namespace Zelvorn {

enum class CombineType { IgnoreBoxColliders = 0, CombineAll = 1 };
enum class DeactivateType { DeactivateInactiveObjects = 0, DestroyInactiveObjects = 1 };

// Needs a MeshFilter (and, to be seen, a MeshRenderer) on its own object.
class SimpleMeshesCombine : public engine::Component {
 public:
  // Which direct children are treated after the merge: those without a box collider, or all.
  CombineType combineMeshType = CombineType::IgnoreBoxColliders;
  // Treating a child: deactivating it, or destroying it at once.
  DeactivateType deactivateMeshType = DeactivateType::DeactivateInactiveObjects;

  // Merges the first sub-mesh of every active piece below (in hierarchy order, box-collider
  // pieces left out) into one new mesh on the object's own MeshFilter, then treats the direct
  // children. The merged mesh has 16-bit indices unless it holds more vertices than they
  // address, in which case it switches to 32-bit ones and says so in a warning.
  void MergeChildMeshes();

  static void Describe(engine::TypeRegistration<SimpleMeshesCombine> type);
};

}  // namespace Zelvorn
