#pragma once
// The one way our renderer sees OpenGL. On the desktop: the 3.3 core entry points, linked from the
// system's libOpenGL (which dispatches to the context that is current, through GLX or EGL alike).
// In the browser: OpenGL ES 3.0, which WebGL 2 provides, and whose calls are the same ones our
// renderer makes.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

namespace zelvorn_window {

// The first lines of every shader we compile: the sources themselves are written in the subset
// both dialects share, and ES wants a default float precision besides. Dear ImGui takes the
// version line alone and brings its own precision.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kGlslVersion = "#version 300 es";
inline constexpr const char* kShaderHeader = "#version 300 es\nprecision highp float;\n";
#else
inline constexpr const char* kGlslVersion = "#version 330 core";
inline constexpr const char* kShaderHeader = "#version 330 core\n";
#endif

}  // namespace zelvorn_window
