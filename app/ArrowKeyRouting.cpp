/*
 * Turns each arrow key in a frame's input into a click on a matching on-screen button, so it must
 * run before the game reads that input. A key is dropped only once a button has been found for it;
 * other keys stay untouched.
 */
#include "app/ArrowKeyRouting.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/PreviewArrow.h"

namespace zelvorn_app {

namespace {

struct Step {
  int x, y;
};

std::optional<Step> StepOf(const std::string& key) {
  if (key == "up") return Step{0, 1};
  if (key == "down") return Step{0, -1};
  if (key == "left") return Step{-1, 0};
  if (key == "right") return Step{1, 0};
  return std::nullopt;
}

// The object path of the first shown arrow button that steps by `step`, or "".
std::string ArrowButtonFor(const engine::Engine& engine, Step step) {
  std::string path;
  engine.ForEachComponent([&](engine::Component& component) {
    const auto* arrow = dynamic_cast<const Zelvorn::PreviewArrow*>(&component);
    // The walk goes on after a match, so the test for a non-empty path makes the first match
    // stand.
    if (!path.empty() || !arrow || !arrow->IsActiveAndEnabled() || arrow->stepX != step.x || arrow->stepY != step.y)
      return;
    const auto* button = arrow->Object().GetComponent<engine::Button>();
    if (button && button->AcceptsClicks()) path = arrow->Object().Path();
  });
  return path;
}

}  // namespace

void RouteArrowKeys(const engine::Engine& engine, engine::FrameInput& input) {
  std::erase_if(input.keysDown, [&](const std::string& key) {
    const std::optional<Step> step = StepOf(key);
    if (!step) return false;
    std::string button = ArrowButtonFor(engine, *step);
    if (button.empty()) return false;
    // Two "up" presses in one frame become two clicks on the same button.
    input.clicks.push_back(std::move(button));
    return true;
  });
}

}  // namespace zelvorn_app
