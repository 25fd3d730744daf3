#pragma once
// The text a sprite stands for where the terminal cannot draw it: the shop's stars and coins,
// the gold label's coin. Sprites without one (plain backdrops, pictures) are left out of the view.
#include <optional>
#include <string_view>

namespace zelvorn_terminal {

struct SpriteGlyph {
  std::string_view lit;    // the sprite drawn at full strength
  std::string_view faint;  // drawn faded, as an empty slot is: an unearned star
};

// The glyph of sprite asset `sprite`, or none.
std::optional<SpriteGlyph> GlyphOfSprite(std::string_view sprite);

}  // namespace zelvorn_terminal
