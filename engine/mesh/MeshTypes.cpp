#include "engine/mesh/MeshTypes.h"

#include "engine/data/Registry.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace engine {

void RegisterMeshTypes() {
  TypeRegistry().AddEnum<MeshSurface>(
      "MeshSurface", {{"Plain", 0}, {"Ghost", 1}, {"Stripes", 2}, {"Checker", 3}, {"Burst", 4}, {"Face", 5}});
  TypeRegistry().AddComponent<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
  TypeRegistry()
      .AddComponent<MeshRenderer>("MeshRenderer")
      .Field("color", &MeshRenderer::color)
      .Field("visible", &MeshRenderer::visible)
      .Field("translucent", &MeshRenderer::translucent)
      .Field("surface", &MeshRenderer::surface);
  TypeRegistry()
      .AddComponent<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("background", &Camera::background);
}

}  // namespace engine
