/*
 * Draws the time left on the hop clock as an arc around the cube to place. The cube's centre and a
 * point beside it are projected to pixels, and the distance between them sets the ring's size, so
 * it shrinks with distance from the camera.
 */
#include "app/window/HopRing.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/HopClock.h"
#include "engine/core/Transform.h"
#include "game/GameController.h"

namespace zelvorn_window {

namespace {

constexpr float kRingRadius = 0.85f;  // world units around the cube's centre: just clear of its corners' silhouette
constexpr int kSegments = 48;

// Where a world point lands on a screen of `screenSize` px (y down); none behind the camera.
std::optional<ImVec2> ScreenPoint(const SceneView& view, engine::Vec3 world, engine::Vec2 screenSize) {
  const glm::vec4 clip = view.ViewProjection() * glm::vec4(world, 1.0f);
  // Dividing by a w of zero or less would give no point or a mirrored one.
  if (clip.w <= 0.0f) return std::nullopt;
  // On an 800 x 600 screen, clip x/w = 0.5 and y/w = 0.5 land at (600, 150).
  return ImVec2((clip.x / clip.w * 0.5f + 0.5f) * screenSize.x, (0.5f - clip.y / clip.w * 0.5f) * screenSize.y);
}

}  // namespace

void DrawHopRing(ImDrawList& drawList, const SceneView& view, engine::Vec2 screenSize) {
  const std::optional<zelvorn_app::HopClock> clock = zelvorn_app::ReadHopClock();
  const Zelvorn::GameController* level = Zelvorn::GameController::Instance();
  if (!clock || !level) return;
  const engine::Vec3 centre = level->cubeToPlace->Position();
  const std::optional<ImVec2> at = ScreenPoint(view, centre, screenSize);
  const std::optional<ImVec2> rim = ScreenPoint(view, centre + engine::Vec3(kRingRadius, 0.0f, 0.0f), screenSize);
  if (!at || !rim) return;
  // The rim may project to the left of the centre, hence the absolute value; 8 px keeps a far ring
  // readable.
  const float radius = std::max(8.0f, std::abs(rim->x - at->x));
  const bool aboutToGo = clock->AboutToGo();
  const float thickness = std::max(3.0f, radius * (aboutToGo ? 0.2f : 0.12f));
  const ImU32 color = aboutToGo ? IM_COL32(255, 70, 60, 240) : IM_COL32(120, 235, 255, 230);
  // A faint full circle marks the track the arc runs on.
  drawList.AddCircle(*at, radius, IM_COL32(20, 30, 60, 90), kSegments, thickness);
  const float top = -0.5f * std::numbers::pi_v<float>;
  // With y down, growing angles turn clockwise: a fraction of 0.25 reaches from the top to three
  // o'clock.
  const float sweep = 2.0f * std::numbers::pi_v<float> * clock->FractionLeft();
  if (sweep <= 0.0f) return;
  drawList.PathArcTo(*at, radius, top, top + sweep, kSegments);
  drawList.PathStroke(color, 0, thickness);
}

}  // namespace zelvorn_window
