#pragma once
// A linked vertex + fragment program with its uniforms looked up by name once.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::render {

class ShaderProgram {
 public:
  /// Compiles and links; a compile or link failure logs the driver's message under `name` and
  /// leaves a program that draws nothing.
  ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  bool valid() const { return program_ != 0; }
  void use() const;

  void set(std::string_view uniform, float value);
  void set(std::string_view uniform, int value);
  void set(std::string_view uniform, glm::vec2 value);
  void set(std::string_view uniform, glm::vec3 value);
  void set(std::string_view uniform, glm::vec4 value);
  void set(std::string_view uniform, const glm::mat3& value);
  void set(std::string_view uniform, const glm::mat4& value);

 private:
  int location(std::string_view uniform);

  std::string name_;
  unsigned program_ = 0;
  std::unordered_map<std::string, int> locations_;
};

}  // namespace engine::render
