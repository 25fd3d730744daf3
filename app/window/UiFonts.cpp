/*
 * Loads one font file into ImGui's atlas at two sizes and picks between them by the size of the
 * text.
 */
#include "app/window/UiFonts.h"

#include <imgui.h>

#include "app/window/WindowLog.h"

namespace zelvorn_window {

namespace {

ImFont* Bake(const std::filesystem::path& file, float pixelSize) {
  ImFontConfig config;
  config.OversampleH = 2;
  config.OversampleV = 1;
  return ImGui::GetIO().Fonts->AddFontFromFileTTF(file.c_str(), pixelSize, &config);
}

}  // namespace

UiFonts::UiFonts(const std::filesystem::path& file) {
  std::error_code ignored;
  if (std::filesystem::is_regular_file(file, ignored)) {
    small_ = Bake(file, kSmallBake);
    large_ = Bake(file, kLargeBake);
  }
  // One failed bake replaces both fonts, so the two sizes share a typeface.
  if (!small_ || !large_) {
    WindowWarning("the UI font " + file.string() + " cannot be read: text uses ImGui's built-in font");
    small_ = large_ = ImGui::GetIO().Fonts->AddFontDefault();
  }
}

// The switch comes at 40 * 1.25 = 50 px: 50 px text enlarges the small bake, 51 px text shrinks
// the large one.
ImFont* UiFonts::For(float pixelSize) const { return pixelSize <= kSmallBake * 1.25f ? small_ : large_; }

}  // namespace zelvorn_window
