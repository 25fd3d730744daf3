/*
 * Reads the framebuffer back as RGB bytes and writes them out with stb_image_write.
 */
#include "app/window/Screenshot.h"

#include <stb_image_write.h>

#include <vector>

#include "app/window/GlFunctions.h"

namespace zelvorn_window {

bool WriteScreenshot(const std::filesystem::path& file, engine::Vec2 size, std::string& error) {
  const int width = static_cast<int>(size.x), height = static_cast<int>(size.y);
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
  // The buffer has no padding between rows. The default alignment of 4 would stretch a 541-pixel
  // row from 1623 to 1624 bytes and overrun it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL's rows start at the bottom; a PNG's at the top.
  const int stride = width * 3;
  stbi_flip_vertically_on_write(1);
  const int written = stbi_write_png(file.c_str(), width, height, 3, pixels.data(), stride);
  // The flag is global to the library, so it is reset for other writers.
  stbi_flip_vertically_on_write(0);
  if (!written) error = "cannot write the screenshot " + file.string();
  return written != 0;
}

}  // namespace zelvorn_window
