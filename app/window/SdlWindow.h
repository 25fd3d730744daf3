#pragma once
// The desktop window with its OpenGL 3.3 core context, made current on the calling thread. SDL's
// video and its OpenGL library start with the first window and stay up for the process's life.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace zelvorn_window {

class SdlWindow {
 public:
  struct Settings {
    int width = 540;      // screen coordinates
    int height = 960;     // screen coordinates
    bool hidden = false;  // never shown (in-process tests draw into their own framebuffer)
    bool vsync = true;    // ask for buffer swaps in step with the display; ignored where unsupported
  };

  // The open window, or nullptr with `error` saying why: no display at all (no DISPLAY or
  // WAYLAND_DISPLAY and no SDL_VIDEODRIVER chosen), or SDL could not open a video device, a
  // window or an OpenGL 3.3 core context.
  static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }
  engine::Vec2 Size() const;          // screen coordinates: what mouse events use
  engine::Vec2 DrawableSize() const;  // framebuffer px: what OpenGL and the UI layout use
  void Present() { SDL_GL_SwapWindow(window_); }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace zelvorn_window
