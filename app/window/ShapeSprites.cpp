/*
 * Draws the UI's built-in icons and panels from ImGui primitives, without loading an image.
 * ShapeSprite finds a name in a fixed table and wraps the matching function in a Shape. Each Draw
 * then packs the draw list, rect and tint into a Frame, from which the function takes its geometry
 * and colours. No shape keeps state between draws; Star alone changes a setting of the shared
 * list, and puts it back.
 */
#include "app/window/ShapeSprites.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvorn_window {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A sprite's rect as a small drawing frame: points given in 0..1 of the rect's shorter side,
// centred on the rect's centre, so icons keep their proportions on any rect.
struct Frame {
  ImDrawList& list;
  ImVec2 min, max;
  ImVec4 tint;

  float Side() const { return std::min(max.x - min.x, max.y - min.y); }
  // Works outward from the rect's centre, so a wide rect leaves room at the sides: on one from (0,
  // 0) to (200, 100) the side is 100, At(0, 0) is (50, 0) and At(1, 1) is (150, 100).
  ImVec2 At(float u, float v) const {
    const float s = Side();
    return {0.5f * (min.x + max.x) + (u - 0.5f) * s, 0.5f * (min.y + max.y) + (v - 0.5f) * s};
  }
  ImU32 Color(float shade = 1.0f, float alpha = 1.0f) const {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(std::min(1.0f, tint.x * shade), std::min(1.0f, tint.y * shade),
                                                 std::min(1.0f, tint.z * shade), tint.w * alpha));
  }
  // Takes only the tint's alpha, so highlights stay white but fade with the element.
  ImU32 White(float alpha) const { return ImGui::ColorConvertFloat4ToU32(ImVec4(1, 1, 1, alpha * tint.w)); }
  ImU32 Dark(float alpha) const { return ImGui::ColorConvertFloat4ToU32(ImVec4(0.02f, 0.03f, 0.08f, alpha * tint.w)); }
};

void Round(const Frame& f) {
  const float height = f.max.y - f.min.y;
  const float radius = 0.5f * height;
  // At a height of 100 the lip is 8: the face covers 0 to 92, the darker pill shows below it down
  // to 100, and the shadow ends at 108, outside the rect.
  const float lip = 0.08f * height;
  f.list.AddRectFilled(ImVec2(f.min.x, f.min.y + lip), ImVec2(f.max.x, f.max.y + lip), f.Dark(0.25f), radius);
  f.list.AddRectFilled(ImVec2(f.min.x, f.min.y + lip), f.max, f.Color(0.7f), radius);
  f.list.AddRectFilled(f.min, ImVec2(f.max.x, f.max.y - lip), f.Color(), radius);
  f.list.AddRectFilled(ImVec2(f.min.x + radius * 0.5f, f.min.y + 0.1f * height),
                       ImVec2(f.max.x - radius * 0.5f, f.min.y + 0.42f * height), f.White(0.18f), radius);
}

void Card(const Frame& f) {
  const float radius = 0.06f * f.Side();
  // Widest layer first, each adding to the one before, so the shadow deepens towards the panel.
  // The sizes are fixed pixels: the widest layer reaches 18 px past the sides and 18 + 14 = 32 px
  // below.
  for (int i = 3; i >= 1; --i) {
    const float grow = 6.0f * static_cast<float>(i);
    f.list.AddRectFilled(ImVec2(f.min.x - grow, f.min.y - grow + 14.0f), ImVec2(f.max.x + grow, f.max.y + grow + 14.0f),
                         f.Dark(0.08f), radius + grow);
  }
  f.list.AddRectFilled(f.min, f.max, f.Color(), radius);
  f.list.AddRectFilled(f.min, ImVec2(f.max.x, f.min.y + 0.25f * (f.max.y - f.min.y)), f.White(0.25f), radius,
                       ImDrawFlags_RoundCornersTop);
}

void Backdrop(const Frame& f) {
  const ImU32 top = f.Color(1.15f), bottom = f.Color(0.45f);
  f.list.AddRectFilledMultiColor(f.min, f.max, top, top, bottom, bottom);
}

void Spinner(const Frame& f) {
  constexpr int kDots = 10;
  // The dots run from alpha 0.15 to 0.915 and are the same on every draw; turning the ring is left
  // to the rotation UiRenderer applies to the vertices.
  for (int i = 0; i < kDots; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / kDots;
    f.list.AddCircleFilled(f.At(0.5f + 0.38f * std::cos(angle), 0.5f + 0.38f * std::sin(angle)), 0.07f * f.Side(),
                           f.Color(1.0f, 0.15f + 0.85f * static_cast<float>(i) / kDots));
  }
}

void Gear(const Frame& f) {
  constexpr int kTeeth = 8;
  const ImVec2 c = f.At(0.5f, 0.5f);
  const float s = f.Side();
  for (int i = 0; i < kTeeth; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / kTeeth;
    const ImVec2 along(std::cos(a), std::sin(a)), across(-std::sin(a), std::cos(a));
    // Maps r along the tooth and w across it, both in fractions of the side. Teeth start at 0.25,
    // inside the 0.34 disc drawn after them, which covers their roots.
    const auto p = [&](float r, float w) {
      return ImVec2(c.x + (along.x * r + across.x * w) * s, c.y + (along.y * r + across.y * w) * s);
    };
    f.list.AddQuadFilled(p(0.25f, -0.08f), p(0.48f, -0.06f), p(0.48f, 0.06f), p(0.25f, 0.08f), f.Color());
  }
  f.list.AddCircleFilled(c, 0.34f * s, f.Color(), 32);
  f.list.AddCircleFilled(c, 0.14f * s, f.Dark(0.55f), 24);
}

void Speaker(const Frame& f) {
  const float s = f.Side();
  f.list.AddRectFilled(f.At(0.12f, 0.38f), f.At(0.3f, 0.62f), f.Color(), 0.03f * s);
  f.list.AddQuadFilled(f.At(0.26f, 0.38f), f.At(0.52f, 0.16f), f.At(0.52f, 0.84f), f.At(0.26f, 0.62f), f.Color());
  for (int i = 0; i < 2; ++i) {
    // Each arc opens to the right, about 50 degrees either side; PathStroke empties the path, so
    // the second arc is not joined to the first.
    f.list.PathArcTo(f.At(0.5f, 0.5f), (0.18f + 0.14f * static_cast<float>(i)) * s, -0.28f * kPi, 0.28f * kPi, 12);
    f.list.PathStroke(f.Color(), ImDrawFlags_None, 0.06f * s);
  }
}

void Note(const Frame& f) {
  const float s = f.Side();
  f.list.AddCircleFilled(f.At(0.28f, 0.76f), 0.12f * s, f.Color(), 20);
  f.list.AddCircleFilled(f.At(0.7f, 0.68f), 0.12f * s, f.Color(), 20);
  f.list.AddRectFilled(f.At(0.34f, 0.2f), f.At(0.4f, 0.76f), f.Color());
  f.list.AddRectFilled(f.At(0.76f, 0.12f), f.At(0.82f, 0.68f), f.Color());
  f.list.AddQuadFilled(f.At(0.34f, 0.2f), f.At(0.82f, 0.12f), f.At(0.82f, 0.24f), f.At(0.34f, 0.32f), f.Color());
}

void Star(const Frame& f) {
  ImVec2 outer[5], inner[5];
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees, which is up because y runs down. The centre sits at 0.54 since the
    // star reaches further up than down: it spans about 0.06 to 0.93.
    const float a = -0.5f * kPi + 2.0f * kPi * static_cast<float>(i) / 5.0f;
    const float b = a + kPi / 5.0f;
    outer[i] = f.At(0.5f + 0.48f * std::cos(a), 0.54f + 0.48f * std::sin(a));
    inner[i] = f.At(0.5f + 0.2f * std::cos(b), 0.54f + 0.2f * std::sin(b));
  }
  // Filled in convex pieces without edge smoothing, which would show the seams between them; the
  // outline alone is smoothed.
  const ImDrawListFlags flags = f.list.Flags;
  f.list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
  f.list.AddConvexPolyFilled(inner, 5, f.Color());
  // (i + 4) % 5 is the inner corner before point i, so point 0 stands between corners 4 and 0.
  for (int i = 0; i < 5; ++i) f.list.AddTriangleFilled(inner[(i + 4) % 5], outer[i], inner[i], f.Color());
  f.list.Flags = flags;
  ImVec2 outline[10];
  for (int i = 0; i < 5; ++i) {
    outline[2 * i] = outer[i];
    outline[2 * i + 1] = inner[i];
  }
  f.list.AddPolyline(outline, 10, f.Color(), ImDrawFlags_Closed, 1.0f);
}

// A cube seen from above at three quarters, as the blocks counter's icon: lit top, shaded sides.
void Cube(const Frame& f) {
  const ImVec2 top(f.At(0.5f, 0.08f)), left(f.At(0.12f, 0.29f)), right(f.At(0.88f, 0.29f));
  const ImVec2 centre(f.At(0.5f, 0.5f)), lowLeft(f.At(0.12f, 0.71f)), lowRight(f.At(0.88f, 0.71f));
  const ImVec2 bottom(f.At(0.5f, 0.92f));
  // The three faces meet at centre, and their corners run clockwise on screen, the winding ImGui's
  // edge smoothing expects.
  f.list.AddQuadFilled(top, right, centre, left, f.Color(1.25f));
  f.list.AddQuadFilled(left, centre, bottom, lowLeft, f.Color(0.9f));
  f.list.AddQuadFilled(centre, right, lowRight, bottom, f.Color(0.65f));
}

void Tap(const Frame& f) {
  const float s = f.Side();
  f.list.AddCircle(f.At(0.5f, 0.5f), 0.44f * s, f.Color(1.0f, 0.35f), 40, 0.05f * s);
  f.list.AddCircle(f.At(0.5f, 0.5f), 0.3f * s, f.Color(1.0f, 0.7f), 40, 0.06f * s);
  f.list.AddCircleFilled(f.At(0.5f, 0.5f), 0.16f * s, f.Color(), 24);
}

class Shape : public Sprite {
 public:
  explicit Shape(void (*draw)(const Frame&)) : draw_(draw) {}
  void Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const override {
    draw_({drawList, min, max, tint});
  }

 private:
  void (*draw_)(const Frame&);
};

}  // namespace

// Matches the whole name, case included, and makes a new Shape on each call; SpriteLibrary caches
// the result, null or not.
std::unique_ptr<Sprite> ShapeSprite(std::string_view name) {
  struct Entry {
    std::string_view name;
    void (*draw)(const Frame&);
  };
  static constexpr Entry kShapes[] = {
      {"round", Round},        {"card", Card},       {"backdrop", Backdrop}, {"spinner", Spinner}, {"icon-gear", Gear},
      {"icon-sound", Speaker}, {"icon-music", Note}, {"icon-star", Star},    {"icon-tap", Tap},    {"icon-cube", Cube}};
  for (const Entry& entry : kShapes)
    if (entry.name == name) return std::make_unique<Shape>(entry.draw);
  return nullptr;
}

}  // namespace zelvorn_window
