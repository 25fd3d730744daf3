#pragma once
// The game's built-in vector sprites, drawn as shapes so they stay sharp at any size, each
// tinted by its image's colour:
//  "round"      a pill-shaped button with a darker lip under it and a sheen on its top half
//  "card"       a panel with rounded corners and a soft shadow
//  "backdrop"   a vertical gradient from the tint at the top to a deeper shade at the bottom
//  "spinner"    a ring of dots fading round the circle
//  "icon-gear", "icon-sound", "icon-music", "icon-star", "icon-tap", "icon-cube"
#include <memory>
#include <string_view>

#include "app/window/Sprite.h"

namespace zelvorn_window {

// The sprite of that name, or nullptr when it is not one of the above.
std::unique_ptr<Sprite> ShapeSprite(std::string_view name);

}  // namespace zelvorn_window
