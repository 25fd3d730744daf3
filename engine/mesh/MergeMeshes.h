#pragma once
// Merging several meshes into one, each placed by its own matrix (authoring tools).
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// One piece of a merge: which triangles of which mesh, and where they go.
struct MergeEntry {
  std::shared_ptr<const Mesh> mesh;  // read, never changed; nullptr leaves the entry out
  int subMesh = 0;                   // the only sub-mesh of `mesh` that contributes triangles
  Mat4 transform{1.0f};              // from the mesh's space into the merged mesh's space
};

// A new mesh, named "merged", with every entry's triangles in ONE sub-mesh, in entry order.
// Each entry brings all the vertices of its mesh: positions through `transform`, normals through
// its inverse transpose (then normalised), uvs as they are. Normals and uvs are kept when any
// entry has them (zero for the entries without). An entry without a mesh or with a sub-mesh
// index the mesh lacks is left out, with an error logged. When `format` cannot address all the
// vertices the result is empty and an error is logged.
Mesh MergeMeshes(std::span<const MergeEntry> entries, IndexFormat format = IndexFormat::UInt16);

}  // namespace engine
