#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace zelvorn_window {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsHalfSize;
out vec3 vNormal;
out vec3 vInBox;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vInBox = (aPosition - uBoundsCenter) / uBoundsHalfSize;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
uniform vec4 uColor;
uniform vec3 uTowardLight;
uniform float uAmbient;
in vec3 vNormal;
in vec3 vInBox;
out vec4 fragColor;
const float kRimDarkening = 0.35;
void main() {
  // Wrapped diffuse: faces turned away from the light still show their shape.
  float wrapped = dot(normalize(vNormal), uTowardLight) * 0.5 + 0.5;
  float light = uAmbient + (1.0 - uAmbient) * wrapped * wrapped;
  // A darker rim where two faces of the mesh's box meet, so that neighbouring cubes of one colour
  // read as separate cubes. Only edges of the box are near two of its faces at once; a sphere has none.
  vec3 a = abs(vInBox);
  float middle = a.x + a.y + a.z - max(a.x, max(a.y, a.z)) - min(a.x, min(a.y, a.z));
  float rim = smoothstep(0.88, 0.96, middle);
  fragColor = vec4(uColor.rgb * light * (1.0 - kRimDarkening * rim), uColor.a);
}
)";

struct DrawCall {
  std::shared_ptr<const engine::Mesh> mesh;
  engine::Mat4 model;
  engine::Color color;
  float depth = 0.0f;  // view depth of the object's origin, for the translucent order
};

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertexShader, kFragmentShader) {}

std::optional<SceneView> SceneRenderer::Draw(const engine::Engine& engine, engine::Vec2 viewportSize) {
  const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
  const engine::Color background = camera ? camera->background : kNoCameraBackground;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera || viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) {
    meshes_.EndFrame();
    return std::nullopt;
  }
  const SceneView view = ViewOf(*camera, viewportSize.x / viewportSize.y);

  std::vector<DrawCall> opaque, translucent;
  engine.ForEachComponent([&](engine::Component& component) {
    const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(&component);
    if (!renderer || !renderer->visible || !renderer->IsActiveAndEnabled()) return;
    const auto* filter = renderer->Object().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->IsActiveAndEnabled()) return;
    std::shared_ptr<const engine::Mesh> mesh = filter->SharedMesh();
    if (!mesh) return;
    const engine::Transform& transform = renderer->GetTransform();
    (renderer->translucent ? translucent : opaque)
        .push_back({std::move(mesh), transform.LocalToWorld(), renderer->color, view.Depth(transform.Position())});
  });
  // Far to near; equal depths keep the scene's order, so a frame looks the same every time.
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const DrawCall& a, const DrawCall& b) { return a.depth > b.depth; });

  program_.Use();
  program_.Set("uViewProjection", view.ViewProjection());
  program_.Set("uTowardLight", glm::normalize(kTowardLight));
  program_.Set("uAmbient", kAmbient);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Outward faces wind counter-clockwise in the left-handed world, which is clockwise on screen.
  glFrontFace(GL_CW);
  const auto drawAll = [&](const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
      program_.Set("uModel", call.model);
      program_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(call.model))));
      program_.Set("uColor", call.color);
      const engine::Bounds& bounds = call.mesh->LocalBounds();
      program_.Set("uBoundsCenter", bounds.Center());
      // A flat box (a quad) has no extent on one axis: keep its points off that axis's faces.
      program_.Set("uBoundsHalfSize", glm::max(0.5f * bounds.Size(), engine::Vec3(1e-4f)));
      meshes_.Get(call.mesh).Draw();
    }
  };
  glDisable(GL_BLEND);
  drawAll(opaque);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  drawAll(translucent);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  meshes_.EndFrame();
  return view;
}

}  // namespace zelvorn_window
