// The praise words read against what is behind them: each colour on its plate, over the brightest
// part of the backdrop the praise band crosses in any level, has at least 4.5:1 contrast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/window/SceneLook.h"

namespace {

using nlohmann::json;

// Undoes the sRGB curve, which is a straight line near black and a power above it: 0.5 becomes
// about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(const engine::Color& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
// The lighter colour is always the one divided, so the order of the arguments doesn't matter. The
// result runs from 1 for equal colours to 1.05 / 0.05 = 21 for white on black.
double Contrast(const engine::Color& a, const engine::Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
engine::Color ColorOf(const json& rgba) {
  return {rgba[0], rgba[1], rgba[2], rgba.size() > 3 ? rgba[3].get<float>() : 1.0f};
}
// Takes `under` as opaque and ignores its alpha. Black at alpha 0.6 over white leaves 0.4 in each
// channel.
engine::Color Over(const engine::Color& top, const engine::Color& under) {
  const auto mix = [&](float t, float u) { return top.a * t + (1.0f - top.a) * u; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1.0f};
}
json Read(const std::filesystem::path& file) { return json::parse(std::ifstream(file)); }

TEST(PraiseContrast, EveryPraiseColourReadsOnItsPlateOverEveryLevelsBackdrop) {
  const json praise = Read(ZELVORN_SOURCE_DIR "/assets/templates/praise.json")["object"];
  // Starts fully transparent, so a praise template without an Image component is caught by the
  // assertion on the alpha below.
  engine::Color plate{0.0f, 0.0f, 0.0f, 0.0f};
  json states;
  for (const json& component : praise["components"]) {
    if (component["type"] == "Image") plate = ColorOf(component["fields"]["color"]);
    if (component["type"] == "EncouragingText") states = component["fields"]["states"];
  }
  ASSERT_GT(plate.a, 0.0f) << "the praise has a plate";
  ASSERT_FALSE(states.empty());
  std::vector<engine::Color> backgrounds;
  for (const auto& file : std::filesystem::directory_iterator(ZELVORN_SOURCE_DIR "/assets/templates/levels")) {
    const json level = Read(file.path());
    // Only direct children of the level are searched, and one without components counts as having
    // an empty list.
    for (const json& child : level["object"]["children"])
      for (const json& component : child.value("components", json::array()))
        if (component["type"] == "Camera") backgrounds.push_back(ColorOf(component["fields"]["background"]));
  }
  ASSERT_GE(backgrounds.size(), 24u);
  // Starts above 21, the highest ratio possible, so the first measured pair replaces it.
  double worst = 100.0;
  for (const engine::Color& background : backgrounds)
    for (float u = 0.2f; u <= 0.8f; u += 0.05f)
      for (float v = 0.55f; v <= 0.8f; v += 0.05f) {  // the praise band, counted from the bottom
        // The plate is blended over the backdrop first, since the words are seen against that mix
        // and not against either colour alone.
        const engine::Color behind = Over(plate, zelvorn_window::BackdropAt(background, u, v));
        for (const json& state : states) worst = std::min(worst, Contrast(ColorOf(state["color"]), behind));
      }
  EXPECT_GE(worst, 4.5);
  std::cout << "lowest praise contrast: " << worst << ":1\n";
}

}  // namespace
