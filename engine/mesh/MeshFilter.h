#pragma once
// Gives its scene object a mesh: a built-in one or a mesh file named in scene data, or one built
// by code.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"

namespace engine {

template <class T>
class TypeRegistration;

class MeshFilter : public Component {
 public:
  // Its fields and operations as scene files name them.
  static void Describe(TypeRegistration<MeshFilter> type);

  // What SetSharedMesh leaves in `mesh`: the mesh came from code, not from a name.
  static constexpr const char* kCustomMesh = "custom";

  // A built-in mesh name (see BuiltinMesh.h), default "cube"; a mesh asset file ending in
  // ".mesh.json", relative to the assets folder (see MeshFile.h); "" for none; kCustomMesh while
  // the mesh given to SetSharedMesh is in use. Naming a mesh here switches to that one.
  std::string mesh = "cube";

  // The mesh in use, shared with every other user of it; nullptr for none or an unknown name
  // (which is logged once per name set).
  std::shared_ptr<const Mesh> SharedMesh() const;
  // Uses `shared` (nullptr: none) and sets `mesh` to kCustomMesh (or "" for none).
  void SetSharedMesh(std::shared_ptr<const Mesh> shared);

  // Reads a named mesh file while the scene is built, so a refused one is reported then.
  void OnCreated() override { SharedMesh(); }

 private:
  std::shared_ptr<const Mesh> custom_;
  // The last name resolved and what it gave, so a frame's lookups cost no search.
  mutable std::string resolvedName_;
  mutable std::shared_ptr<const Mesh> resolved_;
};

}  // namespace engine
