#pragma once
// How well each visible text of a frame reads: the contrast ratio (relative luminance, sRGB) of its
// colour against what lies behind its middle, the camera's backdrop with every image drawn before
// it blended on top. A sprite counts as its tint, as if it filled its rect; the 3D scene between
// the backdrop and the UI is not counted.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawItem.h"

namespace window_test {

struct TextContrast {
  std::string object;  // the text's scene object
  std::string text;
  double ratio = 0.0;  // 1 (none) .. 21 (black on white)
};

double ContrastRatio(engine::Color a, engine::Color b);  // alpha ignored

// Every settled text of `items` (not fading) (back to front) on a screen of `screen` px over `background`.
std::vector<TextContrast> TextContrasts(const std::vector<engine::UiDrawItem>& items, engine::Color background,
                                        engine::Vec2 screen);

}  // namespace window_test
