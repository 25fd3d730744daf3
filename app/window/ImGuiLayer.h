#pragma once
// The Dear ImGui context the 2D layer draws with, and its OpenGL 3 backend. One per window; the
// fonts must be added (UiFonts) before the first frame. Needs a current context.
#include "engine/core/Math.h"

struct ImDrawList;

namespace zelvorn_window {

class ImGuiLayer {
 public:
  ImGuiLayer();   // writes no imgui.ini or log file
  ~ImGuiLayer();  // the backend's GL objects and the context go
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Starts a frame of `screenSize` px lasting `seconds`; returns the list to draw the UI into,
  // in screen px with y down. Valid until EndFrame.
  ImDrawList& BeginFrame(engine::Vec2 screenSize, float seconds);
  // Draws everything added since BeginFrame into the current framebuffer.
  void EndFrame();
};

}  // namespace zelvorn_window
