/*
 * Sorts one SDL event at a time into taps, arrow names, focus and request flags, adding to what is
 * already held so that several events can gather before a frame. Tap points end up in 0..1 whether
 * they come from the mouse, a finger or the space bar.
 */
#include "app/window/WindowInput.h"

namespace zelvorn_window {

namespace {

// A window without area gives the centre, which also avoids dividing by zero. Otherwise (200, 150)
// in an 800 by 600 window becomes (0.25, 0.25), and points outside are clamped to the edge.
engine::Vec2 Normalised(float x, float y, engine::Vec2 size) {
  if (size.x <= 0.0f || size.y <= 0.0f) return {0.5f, 0.5f};
  return glm::clamp(engine::Vec2(x, y) / size, engine::Vec2(0.0f), engine::Vec2(1.0f));
}

const char* ArrowName(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return "up";
    case SDLK_DOWN:
      return "down";
    case SDLK_LEFT:
      return "left";
    case SDLK_RIGHT:
      return "right";
    default:
      return nullptr;
  }
}

}  // namespace

void WindowInput::Take(const SDL_Event& event, engine::Vec2 windowSize) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
        game.taps.push_back(
            Normalised(static_cast<float>(event.button.x), static_cast<float>(event.button.y), windowSize));
      break;
    case SDL_FINGERDOWN:
      // SDL reports finger positions already normalised, so the window size plays no part here.
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
        game.taps.push_back(
            glm::clamp(engine::Vec2(event.tfinger.x, event.tfinger.y), engine::Vec2(0.0f), engine::Vec2(1.0f)));
      break;
    case SDL_KEYDOWN:
      // Leaving here drops repeats for every key below, not only the arrows.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_SPACE) game.taps.push_back({0.5f, 0.5f});
      if (event.key.keysym.sym == SDLK_ESCAPE) escapePressed = true;
      if (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_QUESTION ||
          (event.key.keysym.sym == SDLK_SLASH && (event.key.keysym.mod & KMOD_SHIFT)))
        helpPressed = true;
      if (const char* arrow = ArrowName(event.key.keysym.sym)) game.keysDown.emplace_back(arrow);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) game.focus = true;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) game.focus = false;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
      break;
    case SDL_QUIT:
      closeRequested = true;
      break;
    default:
      break;
  }
}

}  // namespace zelvorn_window
