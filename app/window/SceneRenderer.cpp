/*
 * Draws the engine's visible meshes with one shader program. Each frame, Draw clears the target,
 * paints the backdrop, and sorts the active mesh renderers into lists of DrawCalls. Opaque calls
 * first get their occlusion masks, then go out with depth writes on; translucent ones follow from
 * far to near, and ghosts come last with no depth test. The clock advanced by Draw drives both the
 * pulse and the age of bursts. The GPU copies come from the mesh cache, whose frame is ended on
 * every way out of Draw.
 */
#include "app/window/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/window/GlFunctions.h"
#include "app/window/NeighbourOcclusion.h"
#include "engine/core/Engine.h"
#include "engine/mesh/BuiltinMesh.h"
#include "engine/mesh/Camera.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"

namespace zelvorn_window {

namespace {

// Besides the lit normal, the shader passes on the mesh's own normal and the position within its
// bounds, scaled to -1..1: on a unit cube centred at the origin, x = 0.5 becomes 0.5 / 0.5 = 1.
// The fragment stage uses these two to find the face and the place on it, so patterns stay fixed
// to a mesh that turns. Compile puts kShaderHeader in front of this text.
constexpr const char* kVertexShader = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsHalfSize;
out vec3 vNormal;
out vec3 vLocalNormal;
out vec3 vInBox;
out vec2 vUv;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  vLocalNormal = aNormal;
  vInBox = (aPosition - uBoundsCenter) / uBoundsHalfSize;
  gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// Surfaces as in engine::MeshSurface: 0 plain, 1 ghost, 2 stripes, 3 checker, 4 burst, 5 face.
constexpr const char* kFragmentShader = R"(uniform vec4 uColor;
uniform vec3 uTowardLight;
uniform float uAmbient;
uniform int uSurface;
uniform int uOcclusion;
uniform float uPulse;
uniform vec3 uViewForward;
uniform int uUvEdges;
in vec3 vNormal;
in vec2 vUv;
in vec3 vLocalNormal;
in vec3 vInBox;
out vec4 fragColor;

// Where on its face the fragment lies (-1..1 on the face's two axes, in increasing axis order)
// and which face it is (0 +x, 1 -x, 2 +y, 3 -y, 4 +z, 5 -z).
int FaceOf(out vec2 uv) {
  vec3 n = abs(vLocalNormal);
  if (n.x >= n.y && n.x >= n.z) { uv = vInBox.yz; return vLocalNormal.x > 0.0 ? 0 : 1; }
  if (n.y >= n.z) { uv = vInBox.xz; return vLocalNormal.y > 0.0 ? 2 : 3; }
  uv = vInBox.xy;
  return vLocalNormal.z > 0.0 ? 4 : 5;
}

float Occlusion(int face, vec2 uv) {
  int bits = (uOcclusion >> (face * 4)) & 15;
  float o = 0.0;
  if ((bits & 1) != 0) o = max(o, smoothstep(0.2, 1.0, uv.x));
  if ((bits & 2) != 0) o = max(o, smoothstep(0.2, 1.0, -uv.x));
  if ((bits & 4) != 0) o = max(o, smoothstep(0.2, 1.0, uv.y));
  if ((bits & 8) != 0) o = max(o, smoothstep(0.2, 1.0, -uv.y));
  return o * o;
}

void main() {
  vec3 n = normalize(vNormal);
  float facing = dot(n, uTowardLight);
  float wrapped = facing * 0.5 + 0.5;
  float light = uAmbient + (1.0 - uAmbient) * wrapped * wrapped;
  vec2 uv;
  int face = FaceOf(uv);
  vec3 a = abs(vInBox);
  // Near two faces of the box at once: an edge (a sphere has none). Meshes whose faces carry
  // their own uv squares find the edges of every face from the uvs instead, so a mesh merged
  // from cubes keeps the edges of each cube.
  float middle = a.x + a.y + a.z - max(a.x, max(a.y, a.z)) - min(a.x, min(a.y, a.z));
  if (uUvEdges == 1) {
    vec2 e = min(vUv, 1.0 - vUv);
    middle = 1.0 - 2.0 * min(e.x, e.y);
  }
  float rim = smoothstep(0.86, 0.97, middle);
  vec3 color = uColor.rgb;
  float alpha = uColor.a;

  if (uSurface == 2) {
    float stripe = step(0.5, fract((vInBox.x + vInBox.y + vInBox.z) * 1.5));
    color = mix(color, color * 0.18, stripe);
    alpha = mix(alpha, 0.92, stripe);
    float frame = smoothstep(0.72, 0.8, max(abs(uv.x), abs(uv.y)));
    color = mix(color, vec3(0.08, 0.02, 0.03), frame);
    alpha = max(alpha, frame);
  } else if (uSurface == 3) {
    vec2 cells = floor((uv + 1.0) * 2.0);
    float check = mod(cells.x + cells.y, 2.0);
    color = mix(color, vec3(1.0), check * 0.75);
    // The white squares stay white over any backdrop and in the shade: a finish line reads at once.
    alpha = mix(alpha, 0.95, check);
    light = mix(light, max(light, 0.95), check);
    float glow = smoothstep(0.55, 1.0, max(abs(uv.x), abs(uv.y)));
    color = mix(color, vec3(1.0, 1.0, 0.8), glow * (0.4 + 0.4 * uPulse));
  } else if (uSurface == 1) {
    float border = max(abs(uv.x), abs(uv.y));
    float edge = smoothstep(0.8, 0.88, border);
    float inner = smoothstep(0.7, 0.78, border) - edge;
    color = mix(mix(color, vec3(0.75, 0.95, 1.0), 0.5), vec3(0.05, 0.06, 0.12), inner * 0.6);
    color = mix(color, vec3(1.0), edge);
    alpha = mix(0.3 + 0.25 * uPulse, 1.0, max(edge, inner * 0.6));
    light = 1.0;
  } else if (uSurface == 4) {
    // A ring: bright where the sphere's surface turns away from the viewer.
    float edge = 1.0 - abs(dot(n, uViewForward));
    fragColor = vec4(mix(color, vec3(1.0), edge), alpha * (0.15 + 1.6 * edge * edge));
    return;
  }

  if (uSurface == 5 && face == 5) {
    // Two eyes that look up a little, and a smile.
    vec2 p = vec2(uv.x, uv.y);
    for (int side = -1; side <= 1; side += 2) {
      vec2 eye = p - vec2(0.32 * float(side), 0.22);
      float white = 1.0 - smoothstep(0.2, 0.23, length(eye));
      float pupil = 1.0 - smoothstep(0.09, 0.12, length(eye - vec2(0.02, 0.05)));
      color = mix(color, vec3(1.0), white);
      color = mix(color, vec3(0.05, 0.05, 0.12), pupil);
    }
    vec2 m = p - vec2(0.0, -0.05);
    float arc = abs(length(m) - 0.38);
    float smile = (1.0 - smoothstep(0.04, 0.07, arc)) * step(m.y, -0.18);
    color = mix(color, vec3(0.05, 0.05, 0.12), smile);
  }
  float bevel = rim * clamp(facing * 1.5, -1.0, 1.0);
  light *= 1.0 - 0.45 * Occlusion(face, uv);
  vec3 lit = color * light;
  lit = bevel > 0.0 ? mix(lit, vec3(1.0), 0.28 * bevel) : lit * (1.0 + 0.45 * bevel);
  if (uSurface != 1) lit *= 1.0 - 0.2 * rim;
  fragColor = vec4(lit, alpha);
}
)";

// One mesh to draw, copied out of the scene so that the lists can be changed and sorted without
// touching components. The shared pointer keeps the mesh alive until the frame is drawn.
struct DrawCall {
  std::shared_ptr<const engine::Mesh> mesh;
  engine::Mat4 model;
  engine::Color color;
  engine::MeshSurface surface = engine::MeshSurface::Plain;
  float depth = 0.0f;  // view depth of the object's origin, for the translucent order
  OcclusionMask occlusion = 0;
};

// A unit cube standing square on the grid: the cubes whose neighbours shade each other.
bool IsGridCube(const DrawCall& call, const std::shared_ptr<const engine::Mesh>& cube) {
  // Compared by address: a different mesh of the same shape does not count.
  if (call.mesh != cube) return false;
  // The upper 3x3 part holds rotation and scale. It must be the identity, within 0.001, because
  // the shader picks mask bits by the mesh's own axes; a cube turned by 90 degrees looks the same
  // but would shade the wrong edges, so it is left out.
  const glm::mat3 linear(call.model);
  return glm::all(glm::epsilonEqual(linear[0], engine::Vec3(1, 0, 0), 1e-3f)) &&
         glm::all(glm::epsilonEqual(linear[1], engine::Vec3(0, 1, 0), 1e-3f)) &&
         glm::all(glm::epsilonEqual(linear[2], engine::Vec3(0, 0, 1), 1e-3f));
}

// Gives the grid cubes in the list their occlusion masks; other calls keep 0, which darkens
// nothing. Translucent cubes and ghosts are not passed in, so they neither cast this shade nor
// receive it.
void ShadeNeighbours(std::vector<DrawCall>& opaque) {
  const auto cube = engine::BuiltinMesh("cube");
  std::vector<size_t> which;
  std::vector<engine::Vec3> cells;
  for (size_t i = 0; i < opaque.size(); ++i)
    if (IsGridCube(opaque[i], cube)) {
      // Remembers where each cell came from, since the masks come back in the order of the cells
      // and not of the whole list.
      which.push_back(i);
      cells.push_back(engine::Vec3(opaque[i].model[3]));
    }
  const std::vector<OcclusionMask> masks = NeighbourOcclusion(cells);
  for (size_t k = 0; k < which.size(); ++k) opaque[which[k]].occlusion = masks[k];
}

// The ghost breathes a little, so the eye finds it even where it stands over a zone.
engine::Mat4 Breathing(const engine::Mat4& model, float pulse) {
  // Multiplied on the right, so the mesh grows about its own origin, by 6 % at most, and stays in
  // place.
  return model * glm::scale(engine::Mat4(1.0f), engine::Vec3(1.0f + 0.06f * pulse));
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertexShader, kFragmentShader) {}

float SceneRenderer::BurstAge(engine::SceneObject& object) {
  // Entries of removed objects went at the start of the frame, so an address met again is the
  // same object.
  const auto it = burstsSeen_.try_emplace(&object, engine::Ref<engine::SceneObject>(object), clock_).first;
  // The time stored is that of the first call for the object, as try_emplace leaves an existing
  // entry alone. An object first met at 12.0 s has age 0 then, and 0.3 at 12.3 s.
  return clock_ - it->second.second;
}

std::optional<SceneView> SceneRenderer::Draw(const engine::Engine& engine, engine::Vec2 viewportSize, float seconds) {
  // With zero seconds the pulse and the bursts stand still while the scene is still drawn.
  clock_ += seconds;
  // Must run before BurstAge is called: a new object could reuse a dead one's address and would
  // inherit its age.
  std::erase_if(burstsSeen_, [](const auto& entry) { return !entry.second.first; });
  const engine::Camera* camera = engine.FindFirstActive<engine::Camera>();
  const engine::Color background = camera ? camera->background : kNoCameraBackground;
  glClearColor(background.r, background.g, background.b, 1.0f);
  glClearDepthf(1.0f);
  // glClear obeys the depth mask, so with writes off the old depths would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The colour is cleared even without a camera. An empty viewport has to stop here too, as the
  // aspect ratio below divides by its height.
  if (!camera || viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) {
    meshes_.EndFrame();
    return std::nullopt;
  }
  backdrop_.Draw(background);
  const SceneView view = ViewOf(*camera, viewportSize.x / viewportSize.y);
  // Swings between 0 and 1, about once a second (2 pi / 6 = 1.05 s).
  const float pulse = 0.5f + 0.5f * std::sin(clock_ * 6.0f);

  std::vector<DrawCall> opaque, translucent, onTop;  // onTop: ghosts and bursts
  // A mesh is drawn only when its renderer is visible, both renderer and filter are active, and
  // the filter holds a mesh.
  engine.ForEachComponent([&](engine::Component& component) {
    const auto* renderer = dynamic_cast<const engine::MeshRenderer*>(&component);
    if (!renderer || !renderer->visible || !renderer->IsActiveAndEnabled()) return;
    const auto* filter = renderer->Object().GetComponent<engine::MeshFilter>();
    if (!filter || !filter->IsActiveAndEnabled()) return;
    std::shared_ptr<const engine::Mesh> mesh = filter->SharedMesh();
    if (!mesh) return;
    const engine::Transform& transform = renderer->GetTransform();
    DrawCall call{std::move(mesh), transform.LocalToWorld(), renderer->color, renderer->surface,
                  view.Depth(transform.Position())};
    // Ghosts leave here for their own list, whatever their translucent flag says.
    if (call.surface == engine::MeshSurface::Ghost) {
      call.model = Breathing(call.model, pulse);
      onTop.push_back(std::move(call));
      return;
    }
    if (call.surface == engine::MeshSurface::Burst) {
      // The burst grows while it fades: at t = 0 its scale is 0.8 at full alpha, at 0.5 it is 1.7
      // at a quarter, and at 1 it is 2.6 and invisible. The cap holds it there for as long as the
      // object lives.
      const float t = std::min(BurstAge(renderer->Object()) / kBurstSeconds, 1.0f);
      call.model = call.model * glm::scale(engine::Mat4(1.0f), engine::Vec3(0.8f + 1.8f * t));
      call.color.a *= (1.0f - t) * (1.0f - t);
    }
    (renderer->translucent || call.surface == engine::MeshSurface::Burst ? translucent : opaque)
        .push_back(std::move(call));
  });
  // Needs the complete opaque list, because a neighbour may be found later in the scene than the
  // cube it shades.
  ShadeNeighbours(opaque);
  // Far to near; equal depths keep the scene's order, so a frame looks the same every time.
  std::stable_sort(translucent.begin(), translucent.end(),
                   [](const DrawCall& a, const DrawCall& b) { return a.depth > b.depth; });

  // Uniforms go to the current program, so this comes before the Set calls here and in drawAll.
  program_.Use();
  program_.Set("uViewProjection", view.ViewProjection());
  program_.Set("uTowardLight", glm::normalize(kTowardLight));
  program_.Set("uAmbient", kAmbient);
  program_.Set("uPulse", pulse);
  program_.Set("uViewForward", camera->GetTransform().Forward());
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // Outward faces wind counter-clockwise in the left-handed world, which is clockwise on screen.
  glFrontFace(GL_CW);
  const auto drawAll = [&](const std::vector<DrawCall>& calls) {
    for (const DrawCall& call : calls) {
      program_.Set("uModel", call.model);
      // The inverse transpose keeps normals at right angles to their surface under uneven scaling;
      // the plain matrix would tilt them.
      program_.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(call.model))));
      program_.Set("uColor", call.color);
      program_.Set("uSurface", static_cast<int>(call.surface));
      // The mask uses bits 0 to 23, so the cast to int keeps its value. For example, face 2 (+y)
      // with edge 0 (+x) is bit 8, value 256; the shader shifts by 2 * 4 and finds bit 1, which
      // darkens toward +x, down to 0.55 of the light at the very edge.
      program_.Set("uOcclusion", static_cast<int>(call.occlusion));
      const engine::Bounds& bounds = call.mesh->LocalBounds();
      program_.Set("uBoundsCenter", bounds.Center());
      // A flat box (a quad) has no extent on one axis: keep its points off that axis's faces.
      program_.Set("uBoundsHalfSize", glm::max(0.5f * bounds.Size(), engine::Vec3(1e-4f)));
      // The reference holds until the cache's EndFrame, which therefore waits until all the lists
      // are drawn.
      const MeshBuffers& buffers = meshes_.Get(call.mesh);
      program_.Set("uUvEdges", buffers.UvSquaresPerFace() ? 1 : 0);
      buffers.Draw();
    }
  };
  glDisable(GL_BLEND);
  drawAll(opaque);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a source alpha of 0.5 over 1
  // gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent surfaces are still hidden by opaque ones in front, but write no depth, so they
  // cannot cut holes in each other.
  glDepthMask(GL_FALSE);
  drawAll(translucent);
  // Ghosts show where a tap would paste and bursts where it did: nothing may hide them.
  glDisable(GL_DEPTH_TEST);
  drawAll(onTop);
  // Undoes the blending, culling and depth-mask changes, so that later drawing does not inherit
  // them; depth testing remains off.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
  meshes_.EndFrame();
  return view;
}

}  // namespace zelvorn_window
