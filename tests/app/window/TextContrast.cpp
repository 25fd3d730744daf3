/*
 * Measures how well each settled text in a UI draw list stands out from what is behind it. For
 * each text it takes the backdrop at the middle of the text's box and blends over it, in list
 * order, the images drawn earlier that cover that point. The text colour is blended over the
 * result by its own alpha, and the two are compared by luminance. One point stands for the whole
 * text.
 */
#include "tests/app/window/TextContrast.h"

#include <algorithm>
#include <cmath>

#include "app/window/SceneLook.h"

namespace window_test {

namespace {

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(engine::Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

engine::Color Over(engine::Color top, float alpha, engine::Color under) {
  const auto mix = [&](float t, float u) { return alpha * t + (1.0f - alpha) * u; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}

}  // namespace

double ContrastRatio(engine::Color a, engine::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<TextContrast> TextContrasts(const std::vector<engine::UiDrawItem>& items, engine::Color background,
                                        engine::Vec2 screen) {
  std::vector<TextContrast> found;
  for (size_t i = 0; i < items.size(); ++i) {
    const engine::UiDrawItem& text = items[i];
    // A text fading in or out is passing; it is judged once it has settled.
    if (text.kind != engine::UiDrawKind::Text || text.text.empty() || text.opacity < 0.99f) continue;
    const float textAlpha = text.opacity * text.color.a;
    const engine::Vec2 middle = text.placement.rect.Center();
    // Screen y runs down while the backdrop counts from the bottom, so y = 240 on a 960 px screen
    // becomes 0.75.
    engine::Color behind = zelvorn_window::BackdropAt(background, middle.x / screen.x, 1.0f - middle.y / screen.y);
    for (size_t j = 0; j < i; ++j) {
      const engine::UiDrawItem& image = items[j];
      if (image.kind == engine::UiDrawKind::Image && image.placement.rect.Contains(middle))
        behind = Over(image.color, image.opacity * image.color.a, behind);
    }
    found.push_back({text.object, text.text, ContrastRatio(Over(text.color, textAlpha, behind), behind)});
  }
  return found;
}

}  // namespace window_test
