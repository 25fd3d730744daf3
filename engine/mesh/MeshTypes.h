#pragma once
// Makes the mesh components known to scene files: MeshFilter (field "mesh") and MeshRenderer
// (fields "color", "visible", "translucent", "surface"). Safe to call any number of times.
namespace engine {

void RegisterMeshTypes();

}  // namespace engine
