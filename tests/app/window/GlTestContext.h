#pragma once
// An OpenGL 3.3 context for tests, drawing into a framebuffer of its own (so nothing depends on a
// visible window). Without a display SDL's offscreen driver is used (EGL on Mesa), which is how
// CI gets a context with no X server; where none can be made the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/window/GlFunctions.h"
#include "app/window/SdlWindow.h"

namespace window_test {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb ToRgb(const engine::Color& c) {
  return {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
          static_cast<int>(c.b * 255.0f + 0.5f)};
}

inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance) {
  if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
      std::abs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", " << actual.b
                                       << "), expected (" << expected.r << ", " << expected.g << ", " << expected.b
                                       << ") within " << tolerance;
}

class GlTestContext : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window_ = zelvorn_window::SdlWindow::Open({.width = 64, .height = 64, .hidden = true, .vsync = false}, error);
    if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context: " << error;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(2, renderbuffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers_[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers_[1]);
    ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  }

  void TearDown() override {
    if (!window_) return;
    glDeleteRenderbuffers(2, renderbuffers_);
    glDeleteFramebuffers(1, &framebuffer_);
  }

  static engine::Vec2 Size() { return {static_cast<float>(kWidth), static_cast<float>(kHeight)}; }

  // The pixel at (x, y) px from the top left.
  static Rgb PixelAt(int x, int y) {
    unsigned char rgba[4] = {};
    glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
  }
  static Rgb PixelAt(engine::Vec2 point) { return PixelAt(static_cast<int>(point.x), static_cast<int>(point.y)); }

 private:
  std::unique_ptr<zelvorn_window::SdlWindow> window_;
  GLuint framebuffer_ = 0;
  GLuint renderbuffers_[2] = {};
};

}  // namespace window_test
