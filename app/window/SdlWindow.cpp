#include "app/window/SdlWindow.h"

#include <cstdlib>

namespace zelvorn_window {

namespace {

// SDL falls back to its invisible offscreen driver when there is no display; a player would
// get a window that nobody can see, so that case is refused unless a driver was chosen.
bool NoDisplayAtAll() {
#ifdef __EMSCRIPTEN__
  return false;  // the page's canvas is the display
#else
  return !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
#endif
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// The display the environment names, as the player would recognise it.
std::string NamedDisplay() {
  if (Named("WAYLAND_DISPLAY")) return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
  return std::string("DISPLAY=") + (Named("DISPLAY") ? std::getenv("DISPLAY") : "");
}

// Only the drivers of the display that is named, unless the player chose one: otherwise an
// unreachable display ends in the offscreen driver, a game nobody sees that never ends.
void KeepToTheNamedDisplay() {
#ifndef __EMSCRIPTEN__  // the page's canvas is the one display there is
  if (Named("SDL_VIDEODRIVER")) return;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, Named("WAYLAND_DISPLAY") && Named("DISPLAY") ? "wayland,x11"
                                    : Named("WAYLAND_DISPLAY")                   ? "wayland"
                                                                                 : "x11");
#endif
}

engine::Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// SDL's video and its OpenGL library start once and stay for the process's life: unloading
// Mesa's EGL driver strands what it allocated, which the leak checker then reports, and keeping
// them is what a process that opens a window again (the tests) wants anyway. "" when they run.
const std::string& StartVideo() {
  static const std::string failure = []() -> std::string {
    KeepToTheNamedDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      if (Named("SDL_VIDEODRIVER")) return std::string("SDL cannot open a video device: ") + SDL_GetError();
      return "cannot reach the display " + NamedDisplay() + " (" + SDL_GetError() + ")";
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) return std::string("SDL cannot load OpenGL: ") + SDL_GetError();
    return "";
  }();
  return failure;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
  if (NoDisplayAtAll()) {
    error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
  if (const std::string& failure = StartVideo(); !failure.empty()) {
    error = failure;
    return nullptr;
  }
  std::unique_ptr<SdlWindow> window(new SdlWindow());
#ifdef __EMSCRIPTEN__
  // WebGL 2, which SDL asks for as OpenGL ES 3.0.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window->window_ = SDL_CreateWindow("Zelvorn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                     settings.height, flags);
  if (!window->window_) {
    error = std::string("SDL cannot open an OpenGL window: ") + SDL_GetError();
    return nullptr;
  }
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (!window->context_) {
    error = std::string("SDL cannot make an OpenGL context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);  // a failure only means the frame cap sleeps instead
  return window;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

engine::Vec2 SdlWindow::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return ToVec2(w, h);
}

engine::Vec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return ToVec2(w, h);
}

}  // namespace zelvorn_window
