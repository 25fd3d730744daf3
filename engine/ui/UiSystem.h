#pragma once
// Takes the frame's taps and clicks to the UI, and lists what the window draws.
//
// A tap goes to the top-most element under it that catches touches: an Image with blocksTouches,
// a Button or a Toggle, with every display group above it blocking touches. The nearest Button
// or Toggle on that element or above it gets the click when it accepts clicks; either way the tap
// ends there. A tap that reaches nothing is dropped ("tap_missed" {"x", "y"} in the trace); every
// click that lands, by tap or by path, is traced as "ui_click" {"object"} before it runs. Taps are
// taken before clicks by path, each in the order given.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiDrawItem.h"

namespace engine {

class Engine;
class UiCanvas;
class UiControl;

class UiSystem : public EngineSystem {
 public:
  explicit UiSystem(Engine& engine) : engine_(engine) {}

  void InputPhase(const FrameInput& input) override;

  // Maps every canvas, also those of scenes loaded later, to a screen of `screenSize` px, laid out
  // in `safeArea` (screen px; empty: the whole screen).
  void Layout(Vec2 screenSize, std::optional<PixelRect> safeArea = std::nullopt) {
    screenSize_ = screenSize;
    safeArea_ = safeArea;
  }
  // A tap at `point` (normalised: (0, 0) top left, (1, 1) bottom right).
  void Tap(Vec2 point);
  // A click on the Button or Toggle at `objectPath` ("/Canvas/Restart"); an error line when there
  // is none, or it is inactive or does not accept clicks.
  void ClickPath(const std::string& objectPath);
  // A snapshot of every active element's drawn parts, back to front.
  std::vector<UiDrawItem> DrawList();

  // Enabled canvases announce themselves, so taps and drawing visit only the trees that hold UI
  // and never the rest of the scene (a level of ten thousand cubes).
  void AddCanvas(UiCanvas& canvas);
  void RemoveCanvas(UiCanvas& canvas);

 private:
  void ApplyLayout();
  void Land(UiControl& control);

  Engine& engine_;
  std::optional<Vec2> screenSize_;       // screen px; none: each canvas keeps its own
  std::optional<PixelRect> safeArea_;    // screen px; none: the whole screen
  std::vector<Ref<UiCanvas>> canvases_;  // enabled ones, in the order they were enabled
};

}  // namespace engine
