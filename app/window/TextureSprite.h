#pragma once
// A sprite from a PNG file, as an OpenGL texture stretched over the rect. Needs a current context.
#include <filesystem>
#include <memory>

#include "app/window/GlFunctions.h"
#include "app/window/Sprite.h"

namespace zelvorn_window {

class TextureSprite : public Sprite {
 public:
  // The image in `file` (any format stb_image reads), or nullptr when it cannot be read.
  static std::unique_ptr<TextureSprite> Load(const std::filesystem::path& file);
  ~TextureSprite() override;
  TextureSprite(const TextureSprite&) = delete;
  TextureSprite& operator=(const TextureSprite&) = delete;

  void Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const override;

 private:
  explicit TextureSprite(GLuint texture) : texture_(texture) {}
  GLuint texture_ = 0;
};

}  // namespace zelvorn_window
