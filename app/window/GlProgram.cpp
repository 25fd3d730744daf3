/*
 * Builds a GL program from two shader texts and writes its uniforms. The constructor compiles both
 * stages through Compile, links them and then lets go of the shader objects, so the program is the
 * one GL object left to own. Each failure throws with the driver's log after deleting what was
 * created so far. The Set overloads write to whichever program is current, so Use must come before
 * them.
 */
#include "app/window/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

namespace zelvorn_window {

namespace {

GLuint Compile(GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // The header goes in as its own string, and length -1 tells GL that it ends in a null. The
  // source gets an explicit length because a string_view need not be null-terminated.
  const GLchar* texts[] = {kShaderHeader, source.data()};
  const GLint lengths[] = {-1, static_cast<GLint>(source.size())};
  glShaderSource(shader, 2, texts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    // A throw here would leak the vertex shader, since the destructor does not run for an object
    // whose constructor failed.
    fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // While attached, the shaders are only marked for deletion; GL frees them together with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // Deleted by hand for the same reason: no destructor runs after this throw.
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

// A name the linked program lacks gives location -1, which GL ignores without an error.
void GlProgram::Set(const char* name, const engine::Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(program_, name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, const glm::mat3& value) const {
  glUniformMatrix3fv(glGetUniformLocation(program_, name), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* name, engine::Vec3 value) const {
  glUniform3f(glGetUniformLocation(program_, name), value.x, value.y, value.z);
}

void GlProgram::Set(const char* name, const engine::Color& value) const {
  glUniform4f(glGetUniformLocation(program_, name), value.r, value.g, value.b, value.a);
}

void GlProgram::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(program_, name), value); }

void GlProgram::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(program_, name), value); }

}  // namespace zelvorn_window
