/*
 * Builds a pattern of cracks once in the constructor, then scales and strokes it on each Draw.
 * Radial cracks come first, because the rings are strung between points on neighbouring ones;
 * branches split off while the radials grow. Points are kept relative to the impact, so Draw only
 * has to scale and shift them.
 */
#include "app/window/CrackSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zelvorn_window {

namespace {

constexpr float kImpactX = 0.62f, kImpactY = 0.40f;  // impact point, normalised in the rect
constexpr int kRadialCracks = 11;
constexpr float kRingRadii[] = {0.05f, 0.11f, 0.2f};  // in units of the rect's longer side
constexpr float kReach = 1.3f;                        // radial cracks run this far from the impact, past any corner

// The pattern's own generator: fixed, so the glass breaks the same way on every run, and apart
// from the game's shared one, which drawing must never advance.
class PatternRandom {
 public:
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(engine_() / 4294967296.0); }

 private:
  std::mt19937 engine_{20240611u};
};

ImVec2 Along(ImVec2 from, float angle, float length) {
  return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
}

float Radius(ImVec2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }

ImVec2 Lerp(ImVec2 a, ImVec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The first point of `crack` at least `radius` from the impact, or the last one.
ImVec2 PointAtRadius(const std::vector<ImVec2>& crack, float radius) {
  // Needs a crack with at least one point. Rings ask for 0.23 at most, well within kReach, so
  // radial cracks have a point that far out.
  const auto it = std::find_if(crack.begin(), crack.end(), [radius](ImVec2 p) { return Radius(p) >= radius; });
  return it != crack.end() ? *it : crack.back();
}

}  // namespace

CrackSprite::CrackSprite() {
  // The draws come from one sequence, so adding, removing or reordering a Range call changes all
  // the cracks after it.
  PatternRandom random;
  std::vector<std::vector<ImVec2>> radial;
  for (int i = 0; i < kRadialCracks; ++i) {
    // Cracks are about 0.571 rad apart and two jitters close that by 0.5 at most, so they keep
    // their order around the impact and i + 1 is the next one.
    const float baseAngle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRadialCracks + random.Range(-0.25f, 0.25f);
    float angle = baseAngle;
    std::vector<ImVec2> crack{Along(ImVec2(0, 0), baseAngle, 0.012f)};
    while (Radius(crack.back()) < kReach) {
      // Pulling the angle back to 0.6 of its drift limits the drift to 0.3 / (1 - 0.6) = 0.75 rad.
      // Each step therefore moves outward, and the loop is sure to reach kReach.
      angle = baseAngle + 0.6f * (angle - baseAngle) + random.Range(-0.3f, 0.3f);
      crack.push_back(Along(crack.back(), angle, random.Range(0.035f, 0.075f)));
      if (random.Range(0.0f, 1.0f) < 0.18f) {
        float branchAngle = angle + (random.Range(0.0f, 1.0f) < 0.5f ? -1.0f : 1.0f) * random.Range(0.4f, 0.9f);
        std::vector<ImVec2> branch{crack.back()};
        for (int step = static_cast<int>(random.Range(2.0f, 5.0f)); step > 0; --step) {
          branchAngle += random.Range(-0.25f, 0.25f);
          branch.push_back(Along(branch.back(), branchAngle, random.Range(0.02f, 0.045f)));
        }
        cracks_.push_back(std::move(branch));
      }
    }
    radial.push_back(std::move(crack));
  }
  for (float ring : kRingRadii) {
    for (int i = 0; i < kRadialCracks; ++i) {
      // Leaves out about one ring piece in five.
      if (random.Range(0.0f, 1.0f) > 0.8f) continue;
      const ImVec2 a = PointAtRadius(radial[i], ring * random.Range(0.85f, 1.15f));
      const ImVec2 b = PointAtRadius(radial[(i + 1) % kRadialCracks], ring * random.Range(0.85f, 1.15f));
      const ImVec2 middle = Lerp(a, b, 0.5f);
      // The impact is the origin, so scaling the midpoint bends the piece inward below 1 and
      // outward above it.
      const float bulge = random.Range(0.9f, 1.12f);
      cracks_.push_back({a, ImVec2(middle.x * bulge, middle.y * bulge), b});
    }
  }
  // Put in front, the radials are stroked before the branches and rings in each pass.
  cracks_.insert(cracks_.begin(), radial.begin(), radial.end());
}

void CrackSprite::Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const {
  const float width = max.x - min.x, height = max.y - min.y;
  // One scale for both axes keeps the shape. At 1920 x 1080 it is 1920, with the impact at
  // (1190.4, 432) and lines about 4.2 px thick.
  const float scale = std::max(width, height);
  if (scale <= 0.0f) return;
  const ImVec2 impact(min.x + kImpactX * width, min.y + kImpactY * height);
  const float thickness = std::max(1.0f, scale * 0.0022f);
  const ImU32 shadow = ImGui::ColorConvertFloat4ToU32(ImVec4(0.0f, 0.0f, 0.0f, 0.55f * tint.w));
  const ImU32 glint = ImGui::ColorConvertFloat4ToU32(ImVec4(tint.x, tint.y, tint.z, 0.9f * tint.w));
  const ImU32 film = ImGui::ColorConvertFloat4ToU32(ImVec4(0.0f, 0.0f, 0.0f, 0.12f * tint.w));

  drawList.PushClipRect(min, max, true);
  drawList.AddRectFilled(min, max, film);
  std::vector<ImVec2> points;
  // All the wide shadows go down before any glint, so no shadow darkens a bright line where cracks
  // cross.
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::vector<ImVec2>& crack : cracks_) {
      points.clear();
      for (ImVec2 p : crack) points.emplace_back(impact.x + p.x * scale, impact.y + p.y * scale);
      drawList.AddPolyline(points.data(), static_cast<int>(points.size()), pass == 0 ? shadow : glint, ImDrawFlags_None,
                           pass == 0 ? thickness * 2.6f : thickness);
    }
  }
  drawList.AddCircleFilled(impact, scale * 0.012f, glint);
  drawList.PopClipRect();
}

}  // namespace zelvorn_window
