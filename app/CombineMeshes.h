#pragma once
// The level authors' mesh merge: a template's object gets the merged mesh of the pieces under
// it (as SimpleMeshesCombine merges them), written as a mesh asset file, and the template is
// written back naming that file, with the treated children switched off or left out.
#include <cstddef>
#include <filesystem>
#include <string>

#include "presentation/SimpleMeshesCombine.h"

namespace zelvorn_app {

struct CombineMeshesOptions {
  std::filesystem::path templateFile;  // a template file (checked as the game checks it)
  std::string objectPath;              // "Root/Child/...", starting at the template's root
  std::filesystem::path output;        // the template written back; may be templateFile itself
  // The mesh asset; empty: beside `output`, its name with ".mesh.json" for ".json".
  std::filesystem::path meshFile;
  Zelvorn::CombineType combineType = Zelvorn::CombineType::IgnoreBoxColliders;
  Zelvorn::DeactivateType deactivateType = Zelvorn::DeactivateType::DeactivateInactiveObjects;
  std::filesystem::path assets;  // the assets folder mesh names are relative to; empty: the game's
};

struct CombineMeshesResult {
  std::filesystem::path meshFile;  // where the mesh was written
  std::string meshName;            // what the template's MeshFilter now names
  size_t vertices = 0;
  size_t triangles = 0;
  bool wideIndices = false;  // the merge needed 32-bit indices
  size_t treatedChildren = 0;
};

// Throws std::runtime_error (a DataError for a refused template) naming the file and what is
// wrong; on error nothing is written.
CombineMeshesResult CombineMeshes(const CombineMeshesOptions& options);

}  // namespace zelvorn_app
