/*
 * Ties each scene-file key to the member behind it; nothing is drawn or range-checked here.
 */
#include "engine/mesh/MeshRenderer.h"

#include "engine/data/Registry.h"

namespace engine {

void MeshRenderer::Describe(TypeRegistration<MeshRenderer> type) {
  type.Field("color", &MeshRenderer::color)
      .Field("visible", &MeshRenderer::visible)
      .Field("translucent", &MeshRenderer::translucent)
      .Field("surface", &MeshRenderer::surface);
}

}  // namespace engine
