#pragma once
// Mesh asset files: the merged meshes level authors make with the game's mesh combiner, named by
// a MeshFilter's "mesh" field. JSON checked against the mesh schema beside the scene schema:
//
//   { "type": "mesh", "name": "merged", "indexFormat": "uint16" | "uint32",
//     "positions": [x, y, z, ...], "normals": [x, y, z, ...], "uvs": [u, v, ...],
//     "subMeshes": [[i0, i1, i2, ...], ...] }
//
// Flat arrays: three numbers per position and normal, two per uv, three indices per triangle.
// "normals" and "uvs" are optional, and hold one entry per position when present.
#include <filesystem>

#include "engine/data/JsonSchema.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Reads and checks a mesh file; throws DataError naming the file and the JSON pointer of the
// first fault (unreadable, not JSON, against the schema, lengths that disagree, an index past
// the vertices, more vertices than "indexFormat" addresses).
Mesh ReadMeshFile(const std::filesystem::path& file, const JsonSchema& schema);

// Writes `mesh` (every sub-mesh) to `file`; throws std::runtime_error naming the file when it
// cannot be written.
void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file);

}  // namespace engine
