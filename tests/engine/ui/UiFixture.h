#pragma once
// A canvas built in code, with helpers to hang elements, buttons and toggles under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace uitest {

using engine::SceneObject;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;

struct RectLayout {
  Vec3 anchorMin{0.5f, 0.5f, 0.0f};
  Vec3 anchorMax{0.5f, 0.5f, 0.0f};
  Vec3 pivot{0.5f, 0.5f, 0.0f};
  Vec3 offset{0.0f};
  Vec3 size{100.0f, 100.0f, 0.0f};
  float rotation = 0.0f;
};

// Top-left corner anchored, pivot top left: `min` and `size` are the rect in reference px.
inline RectLayout At(Vec2 min, Vec2 size) {
  return {.anchorMin = {0, 0, 0}, .anchorMax = {0, 0, 0}, .pivot = {0, 0, 0}, .offset = {min, 0}, .size = {size, 0}};
}
inline RectLayout FullScreen() { return {.anchorMin = {0, 0, 0}, .anchorMax = {1, 1, 0}, .size = {0, 0, 0}}; }

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::RegisterUiTypes();
    canvas.AddComponent<engine::UiCanvas>();
    engine.GetTrace().SetSink([this](const std::string& line) { trace.push_back(line); });
  }

  SceneObject& Element(const std::string& name, const RectLayout& layout, SceneObject* parent = nullptr) {
    SceneObject& object = engine.CreateObject(name, &(parent ? *parent : canvas).GetTransform());
    auto& rect = object.AddComponent<UiRect>();
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.offset = layout.offset;
    rect.size = layout.size;
    rect.rotation = layout.rotation;
    return object;
  }

  // A button that counts its clicks in `clicks` under its own name.
  engine::Button& CountingButton(const std::string& name, const RectLayout& layout, SceneObject* parent = nullptr) {
    auto& button = Element(name, layout, parent).AddComponent<engine::Button>();
    button.onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  // Taps at a point in reference px of the default (reference-sized) screen.
  void TapAt(Vec2 referencePoint) { ui().Tap(referencePoint / Vec2(1080.0f, 1920.0f)); }

  engine::UiSystem& ui() { return engine.System<engine::UiSystem>(); }

  engine::Engine engine;
  SceneObject& canvas = engine.CreateObject("Canvas");
  std::vector<std::string> clicks;
  std::vector<std::string> trace;
};

}  // namespace uitest
