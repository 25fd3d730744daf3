#pragma once
// A linked GLSL program made from two shader sources; owns the GL object. Needs a current context.
#include <string_view>

#include "app/window/GlFunctions.h"
#include "engine/core/Math.h"

namespace zelvorn_window {

class GlProgram {
 public:
  // Compiles and links; a shader that does not build is a programming error, so it throws
  // std::runtime_error with the driver's log.
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  // Uniform locations are looked up by name on every call: a handful per draw is cheap.
  void Set(const char* name, const engine::Mat4& value) const;
  void Set(const char* name, const glm::mat3& value) const;
  void Set(const char* name, engine::Vec3 value) const;
  void Set(const char* name, const engine::Color& value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, int value) const;

 private:
  GLuint program_ = 0;
};

}  // namespace zelvorn_window
