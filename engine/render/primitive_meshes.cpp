/*
 * Builds boxes, spheres, cylinders, capsules and planes centred on the origin. The shapes are
 * grids of vertices: a callback turns grid coordinates u and v, both from 0 to 1, into a vertex,
 * and round shapes sweep a profile around Y. Cylinders add a disc at each end. Triangles face
 * outward as long as u runs to the right and v upward when seen from outside.
 */
#include "engine/render/primitive_meshes.h"

#include <glm/gtc/constants.hpp>

#include <array>

namespace engine::render {

namespace {

// The order of a, b and c is the winding, so swapping two of them turns the triangle's face
// around.
void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Adds a grid of (columns+1) x (rows+1) vertices made by `at(u, v)` and its quads.
template <typename VertexAt>
void addGrid(MeshData& mesh, int columns, int rows, VertexAt at) {
  // Indices count from the vertices already present, so several grids can share a mesh, as the six
  // faces of a box do.
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      mesh.vertices.push_back(at(static_cast<float>(c) / columns, static_cast<float>(r) / rows));
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // The lower left corner of the quad, with the row above it one stride further on: with 2
      // columns the stride is 3, and the first quad uses 0, 1, 3 and 1, 4, 3.
      const std::uint32_t i = base + r * stride + c;
      addTriangle(mesh, i, i + 1, i + stride);
      addTriangle(mesh, i + 1, i + stride + 1, i + stride);
    }
  }
}

// A ring of vertices swept around Y from a profile point (radius, height) and its normal.
Vertex sweptVertex(float angleTurns, glm::vec2 profile, glm::vec2 profileNormal, float v) {
  // Angle 0 points along +Z and grows towards +X. The turns 0 and 1 give the same place but
  // different texture coordinates, so the seam needs both columns.
  const float angle = angleTurns * glm::two_pi<float>();
  const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
  return {around * profile.x + glm::vec3(0, profile.y, 0),
          glm::normalize(around * profileNormal.x + glm::vec3(0, profileNormal.y, 0)),
          {angleTurns, v}};
}

void addDisc(MeshData& mesh, float radius, float y, float facing, int slices) {
  const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({{0, y, 0}, {0, facing, 0}, {0.5f, 0.5f}});
  // One rim vertex more than slices, the last on top of the first, so the loop below can use a + 1
  // without wrapping around.
  for (int s = 0; s <= slices; ++s) {
    const float angle = glm::two_pi<float>() * s / slices;
    const glm::vec2 rim(std::sin(angle), std::cos(angle));
    mesh.vertices.push_back({{rim.x * radius, y, rim.y * radius}, {0, facing, 0}, rim * 0.5f + 0.5f});
  }
  for (int s = 0; s < slices; ++s) {
    const std::uint32_t a = centre + 1 + s;
    // Looking from below reverses the turning direction, so the bottom disc swaps two corners to
    // keep facing outward.
    if (facing > 0) {
      addTriangle(mesh, centre, a, a + 1);
    } else {
      addTriangle(mesh, centre, a + 1, a);
    }
  }
}

}  // namespace

MeshData buildBox(glm::vec3 size) {
  struct Face {
    glm::vec3 normal, right, up;
  };
  // For each face, right cross up equals the normal; the winding from addGrid faces outward only
  // while that holds.
  static constexpr std::array<Face, 6> kFaces{{
      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
  }};
  MeshData mesh;
  const glm::vec3 half = size * 0.5f;
  for (const Face& face : kFaces) {
    // Texture coordinates in world units of the face, so bricks and windows keep their size
    // on long walls.
    const glm::vec2 extent(glm::dot(glm::abs(face.right), size), glm::dot(glm::abs(face.up), size));
    addGrid(mesh, 1, 1, [&](float u, float v) {
      // Each axis is -1 or 1 at a corner, so multiplying by half the size lands on the box's
      // corners whatever its proportions.
      const glm::vec3 p = (face.normal + face.right * (u * 2 - 1) + face.up * (v * 2 - 1)) * half;
      return Vertex{p, face.normal, glm::vec2(u, v) * extent};
    });
  }
  return mesh;
}

MeshData buildSphere(float radius, int slices, int stacks) {
  MeshData mesh;
  addGrid(mesh, slices, stacks, [&](float u, float v) {
    // From the bottom pole at -90 degrees to the top at 90. The end rings shrink to a point, so
    // one triangle of each quad there has no area.
    const float polar = (v - 0.5f) * glm::pi<float>();
    const glm::vec2 normal(std::cos(polar), std::sin(polar));
    return sweptVertex(u, normal * radius, normal, v);
  });
  return mesh;
}

MeshData buildCylinder(float radius, float height, int slices) {
  MeshData mesh;
  const float half = height * 0.5f;
  addGrid(mesh, slices, 1, [&](float u, float v) {
    return sweptVertex(u, {radius, -half + v * height}, {1, 0}, v * height);
  });
  // The discs bring their own vertices, so the rim keeps a sharp edge between the side's normals
  // and the caps'.
  addDisc(mesh, radius, half, 1.0f, slices);
  addDisc(mesh, radius, -half, -1.0f, slices);
  return mesh;
}

MeshData buildCapsule(float radius, float height, int slices, int stacks) {
  MeshData mesh;
  // Half the length of the straight part: height 2 and radius 0.5 give 0.5. A height under twice
  // the radius gives 0, and the shape is a sphere of that radius.
  const float straight = std::max(0.0f, height * 0.5f - radius);
  // One profile from the bottom pole to the top pole; the two equator rings are split so the
  // straight part keeps flat normals.
  const int rows = stacks * 2 + 1;
  addGrid(mesh, slices, rows, [&](float u, float v) {
    // Rounding recovers the whole row number from the fraction that addGrid passes.
    const int row = static_cast<int>(std::lround(v * rows));
    const bool upper = row > stacks;
    // Repeats the equator: with 8 stacks, rows 8 and 9 both get capRow 8 and angle 0, one moved
    // down and the other up, and the quads between them form the straight side.
    const int capRow = upper ? row - 1 : row;
    const float polar = (static_cast<float>(capRow) / (stacks * 2) - 0.5f) * glm::pi<float>();
    const glm::vec2 normal(std::cos(polar), std::sin(polar));
    const float offset = upper ? straight : -straight;
    return sweptVertex(u, normal * radius + glm::vec2(0, offset), normal, v * height);
  });
  return mesh;
}

MeshData buildPlane(glm::vec2 size, int cells) {
  MeshData mesh;
  addGrid(mesh, cells, cells, [&](float u, float v) {
    // v runs towards -Z so that the triangles face up.
    return Vertex{{(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {0, 1, 0}, glm::vec2(u, v) * size};
  });
  return mesh;
}

MeshData buildPrimitive(MeshShape shape) {
  switch (shape) {
    case MeshShape::Box: return buildBox(glm::vec3(1));
    case MeshShape::Sphere: return buildSphere(0.5f, 24, 16);
    case MeshShape::Cylinder: return buildCylinder(0.5f, 1.0f, 24);
    case MeshShape::Capsule: return buildCapsule(0.5f, 1.0f, 24, 8);
    case MeshShape::Plane: return buildPlane(glm::vec2(1), 8);
  }
  // Reached only by a value outside the listed shapes, which gives an empty mesh.
  return {};
}

}  // namespace engine::render
