/*
 * Wraps the ImGui context and its OpenGL backend, with BeginFrame and EndFrame called in pairs
 * around the drawing.
 */
#include "app/window/ImGuiLayer.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "app/window/GlFunctions.h"

namespace zelvorn_window {

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui_ImplOpenGL3_Init(kGlslVersion);
}

ImGuiLayer::~ImGuiLayer() {
  // The backend keeps its state in the context, so it must go first.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui::DestroyContext();
}

ImDrawList& ImGuiLayer::BeginFrame(engine::Vec2 screenSize, float seconds) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(screenSize.x, screenSize.y);
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // ImGui needs a positive time step, so a frame of zero seconds counts as 1/60 s.
  io.DeltaTime = seconds > 0.0f ? seconds : 1.0f / 60.0f;
  ImGui::NewFrame();
  return *ImGui::GetBackgroundDrawList();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace zelvorn_window
