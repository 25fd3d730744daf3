#pragma once
// The UI's typeface, DejaVu Sans, baked into the ImGui font atlas at two sizes so that text from
// small labels to large titles is drawn from glyphs near its size. Falls back to ImGui's built-in
// font (with a warning) when the file is missing. Made after the ImGuiLayer, before its first frame.
#include <filesystem>

struct ImFont;

namespace zelvorn_window {

class UiFonts {
 public:
  static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr float kSmallBake = 40.0f;  // px
  static constexpr float kLargeBake = 96.0f;  // px

  explicit UiFonts(const std::filesystem::path& file = kDefaultFile);

  // The baked font to draw `pixelSize` px text with (drawn scaled to that size).
  ImFont* For(float pixelSize) const;

 private:
  ImFont* small_ = nullptr;
  ImFont* large_ = nullptr;
};

}  // namespace zelvorn_window
