/*
 * Hands each component's new registration to that class's own Describe, which adds the fields.
 */
#include "engine/mesh/MeshTypes.h"

#include "engine/data/Registry.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace engine {

void RegisterMeshTypes() {
  // The numbers repeat MeshSurface's declaration order and must change with it: Burst, fifth
  // there, is 4.
  TypeRegistry().AddEnum<MeshSurface>(
      "MeshSurface", {{"Plain", 0}, {"Ghost", 1}, {"Stripes", 2}, {"Checker", 3}, {"Burst", 4}, {"Face", 5}});
  MeshFilter::Describe(TypeRegistry().AddComponent<MeshFilter>("MeshFilter"));
  MeshRenderer::Describe(TypeRegistry().AddComponent<MeshRenderer>("MeshRenderer"));
  Camera::Describe(TypeRegistry().AddComponent<Camera>("Camera"));
}

}  // namespace engine
