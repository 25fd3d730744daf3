#pragma once
// Draws the UI from UiSystem::DrawList(): rects in their colour or with their sprite, text labels
// at their size and alignment (light ones with a dark outline; of texts stacked in one place only
// the newest), toggles as switches; each with its display groups' opacity, its rotation, and the
// look its animation flags give it (FlagEffects); the cause of a loss on the level-over panel;
// then the ads on top (AdOverlay). Draws with Dear ImGui over whatever is in the framebuffer.
// Needs a current context.
#include <filesystem>
#include <optional>
#include <string_view>

#include "app/FlagEffects.h"
#include "app/window/ImGuiLayer.h"
#include "app/window/LossReason.h"
#include "app/window/SceneView.h"
#include "app/window/SpriteLibrary.h"
#include "app/window/UiFonts.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
struct UiDrawItem;
}  // namespace engine

struct ImDrawList;

namespace zelvorn_window {

class UiRenderer {
 public:
  explicit UiRenderer(const std::filesystem::path& assetsFolder);

  // Lays the canvases out on a screen of `screenSize` px and draws them, the flag effects
  // `seconds` further on; a `banner` (the window's pause) goes over everything on a dimmed screen.
  // Under it all, the preview's hop ring, placed by the scene's `view` (none: no ring).
  void Draw(engine::Engine& engine, engine::Vec2 screenSize, float seconds, const std::optional<SceneView>& view,
            std::string_view banner = {});

 private:
  void DrawBanner(ImDrawList& drawList, engine::Vec2 screenSize, std::string_view banner);
  void DrawItem(ImDrawList& drawList, const engine::UiDrawItem& item);

  ImGuiLayer imgui_;  // first: the fonts and the sprites' textures need its context
  UiFonts fonts_;
  SpriteLibrary sprites_;
  FlagEffects effects_;
  LossReason lossReason_;
};

}  // namespace zelvorn_window
