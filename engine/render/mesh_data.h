#pragma once
// Triangles in memory, before they go to the GPU: positions, normals and texture
// coordinates, indexed.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::render {

/// One corner of a triangle.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

/// A mesh as vertices and triangle indices.
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;  ///< three per triangle, counter-clockwise seen from outside
};

}  // namespace engine::render
