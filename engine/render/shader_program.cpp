/*
 * Builds a GL program from two GLSL texts and sets its uniforms by name. The constructor compiles
 * both stages, links them and drops the stage objects; any failure leaves program_ at 0, which the
 * other methods accept. Each set goes through location, which asks the driver once per name. The
 * glUniform calls write to the program in use, so use() must come before set(), and the GL context
 * must be current throughout.
 */
#include "engine/render/shader_program.h"

#include "engine/core/log.h"
#include "engine/render/gl.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::render {

namespace {

std::string infoLog(unsigned handle, bool isProgram) {
  char text[2048] = {};
  GLsizei length = 0;
  if (isProgram) {
    glGetProgramInfoLog(handle, sizeof text, &length, text);
  } else {
    glGetShaderInfoLog(handle, sizeof text, &length, text);
  }
  // `length` leaves out the closing zero; a message over 2047 characters arrives cut to fit the
  // buffer.
  return std::string(text, static_cast<std::size_t>(length));
}

unsigned compile(const std::string& name, GLenum stage, std::string_view source) {
  unsigned shader = glCreateShader(stage);
  const char* text = source.data();
  // The length is passed because a string_view need not end in a zero byte.
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    logError("shader {}: {} stage does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
             infoLog(shader, false));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource)
    : name_(std::move(name)) {
  unsigned vertex = compile(name_, GL_VERTEX_SHADER, vertexSource);
  // Compiled even when the vertex stage failed, so one run logs the errors of both.
  unsigned fragment = compile(name_, GL_FRAGMENT_SHADER, fragmentSource);
  if (vertex != 0 && fragment != 0) {
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
      logError("shader {}: does not link: {}", name_, infoLog(program_, true));
      glDeleteProgram(program_);
      program_ = 0;
    }
  }
  // A shader attached to a live program is only marked here and goes when the program is deleted;
  // after a failed link it goes at once.
  if (vertex != 0) glDeleteShader(vertex);
  if (fragment != 0) glDeleteShader(fragment);
}

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) glDeleteProgram(program_);
}

void ShaderProgram::use() const { glUseProgram(program_); }

int ShaderProgram::location(std::string_view uniform) {
  auto found = locations_.find(std::string(uniform));
  if (found != locations_.end()) return found->second;
  // -1 stands for a name the linked program does not use, or for a failed program. It is
  // remembered like a real location, and glUniform calls ignore it, so setting such a uniform does
  // nothing.
  int where = program_ != 0 ? glGetUniformLocation(program_, std::string(uniform).c_str()) : -1;
  locations_.emplace(std::string(uniform), where);
  return where;
}

void ShaderProgram::set(std::string_view uniform, float value) { glUniform1f(location(uniform), value); }
void ShaderProgram::set(std::string_view uniform, int value) { glUniform1i(location(uniform), value); }
void ShaderProgram::set(std::string_view uniform, glm::vec2 value) {
  glUniform2fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, glm::vec3 value) {
  glUniform3fv(location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, glm::vec4 value) {
  glUniform4fv(location(uniform), 1, glm::value_ptr(value));
}
// No transpose: glm stores matrices column by column, as GL expects them.
void ShaderProgram::set(std::string_view uniform, const glm::mat3& value) {
  glUniformMatrix3fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}
void ShaderProgram::set(std::string_view uniform, const glm::mat4& value) {
  glUniformMatrix4fv(location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::render
