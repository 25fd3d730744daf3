/*
 * Looks a sprite name up in a small fixed table by exact, case-sensitive match, and gives its lit
 * and faint text, or nothing for a name not listed.
 */
#include "app/terminal/SpriteGlyph.h"

#include <array>
#include <utility>

namespace zelvorn_terminal {

std::optional<SpriteGlyph> GlyphOfSprite(std::string_view sprite) {
  static constexpr std::array<std::pair<std::string_view, SpriteGlyph>, 4> kGlyphs{{
      {"star", {"*", "."}},
      {"icon-star", {"*", "."}},
      {"coin", {"$", "$"}},
      {"coin-max", {"(*)", "(*)"}},  // the top-level coin: a star in a coin
  }};
  for (const auto& [name, glyph] : kGlyphs)
    if (name == sprite) return glyph;
  return std::nullopt;
}

}  // namespace zelvorn_terminal
