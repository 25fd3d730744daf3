#pragma once
// Sprites by the names scene data gives them. A PNG in <assets>/sprites/<name>.png wins; else one
// of our built-in sprites ("broken-screen", ShapeSprites.h); else none, with one warning per name. Loaded on
// first use and kept for the library's life. Needs a current context.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/window/Sprite.h"

namespace zelvorn_window {

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path assetsFolder);
  ~SpriteLibrary();

  // The sprite named `name`; nullptr when there is none (the caller draws a plain rect).
  const Sprite* Find(const std::string& name);

 private:
  std::filesystem::path spritesFolder_;
  std::map<std::string, std::unique_ptr<Sprite>, std::less<>> loaded_;  // null entries: known missing
};

}  // namespace zelvorn_window
