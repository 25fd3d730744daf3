/*
 * Decodes an image file into an OpenGL texture that the sprite owns and deletes, and draws it as
 * one tinted ImGui quad.
 */
#include "app/window/TextureSprite.h"

#include <stb_image.h>

#include <cstdint>

namespace zelvorn_window {

std::unique_ptr<TextureSprite> TextureSprite::Load(const std::filesystem::path& file) {
  int width = 0, height = 0, channels = 0;
  // Asking for 4 channels makes even a grey or RGB file match the GL_RGBA upload below.
  stbi_uc* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
  if (!pixels) return nullptr;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Only level 0 is uploaded; the default minifying filter needs mipmaps and would leave the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<TextureSprite>(new TextureSprite(texture));
}

TextureSprite::~TextureSprite() { glDeleteTextures(1, &texture_); }

void TextureSprite::Draw(ImDrawList& drawList, ImVec2 min, ImVec2 max, ImVec4 tint) const {
  drawList.AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture_)), min, max, ImVec2(0, 0),
                    ImVec2(1, 1), ImGui::ColorConvertFloat4ToU32(tint));
}

}  // namespace zelvorn_window
