/*
 * Resolves sprite names to objects the library owns, answering from its map when it can and
 * otherwise trying the PNG, then BuiltinSprite.
 */
#include "app/window/SpriteLibrary.h"

#include "app/window/CrackSprite.h"
#include "app/window/ShapeSprites.h"
#include "app/window/TextureSprite.h"
#include "app/window/WindowLog.h"

namespace zelvorn_window {

namespace {

std::unique_ptr<Sprite> BuiltinSprite(const std::string& name) {
  if (name == "broken-screen") return std::make_unique<CrackSprite>();
  return ShapeSprite(name);
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetsFolder)
    : spritesFolder_(std::move(assetsFolder) / "sprites") {}

SpriteLibrary::~SpriteLibrary() = default;

const Sprite* SpriteLibrary::Find(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
  std::unique_ptr<Sprite> sprite;
  const std::filesystem::path file = spritesFolder_ / (name + ".png");
  std::error_code ignored;
  // The error_code overload makes a failed check count as no file instead of throwing.
  if (std::filesystem::is_regular_file(file, ignored)) {
    sprite = TextureSprite::Load(file);
    if (!sprite) WindowWarning("the sprite file " + file.string() + " cannot be read");
  }
  if (!sprite) sprite = BuiltinSprite(name);
  if (!sprite)
    WindowWarning("no sprite \"" + name + "\" (no " + file.string() + ", no built-in one): drawn as a plain rect");
  // A null is stored too, so a missing name is neither looked up nor warned about again. The map
  // owns the sprite, so the pointer outlives later insertions.
  return loaded_.emplace(name, std::move(sprite)).first->second.get();
}

}  // namespace zelvorn_window
