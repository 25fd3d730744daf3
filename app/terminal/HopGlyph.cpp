#include "app/terminal/HopGlyph.h"

#include <algorithm>
#include <cmath>

namespace zelvorn_terminal {

HopGlyph HopGlyphOf(const zelvorn_app::HopClock& clock) {
  // Rounded up, so the digit reaches 0 only as the hop comes, and never shows before it.
  const int tenths = std::clamp(static_cast<int>(std::ceil(clock.secondsLeft * 10.0f - 1e-3f)), 1, 9);
  HopGlyph glyph{std::string(":") + static_cast<char>('0' + tenths), {.color = TerminalColor::Cyan, .bold = true}};
  if (clock.AboutToGo()) glyph.style = {.color = TerminalColor::Red, .bold = true, .reverse = true};
  return glyph;
}

}  // namespace zelvorn_terminal
