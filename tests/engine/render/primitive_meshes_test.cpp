// The primitives face outwards and fill their unit box: a wrong winding culls a shape's
// outside away, a wrong size breaks every prefab built from them.

#include "engine/render/primitive_meshes.h"

#include <gtest/gtest.h>

namespace {

using engine::render::MeshData;
using engine::render::MeshShape;

// Each case carries its own expected size, because the long capsule and the plane do not fill a
// unit cube.
struct ShapeCase {
  const char* name;
  MeshData mesh;
  glm::vec3 extent;
};

std::vector<ShapeCase> shapes() {
  return {
      {"box", buildPrimitive(MeshShape::Box), glm::vec3(1)},
      {"sphere", buildPrimitive(MeshShape::Sphere), glm::vec3(1)},
      {"cylinder", buildPrimitive(MeshShape::Cylinder), glm::vec3(1)},
      {"capsule", buildPrimitive(MeshShape::Capsule), glm::vec3(1)},
      {"long capsule", engine::render::buildCapsule(0.5f, 3.0f, 16, 6), glm::vec3(1, 3, 1)},
      {"plane", buildPrimitive(MeshShape::Plane), glm::vec3(1, 0, 1)},
  };
}

TEST(PrimitiveMeshes, TrianglesWindAgainstTheClockSeenFromOutside) {
  for (const ShapeCase& shape : shapes()) {
    // The loop below would pass without a single check on a mesh that has no triangles, so an
    // empty one fails here first.
    ASSERT_FALSE(shape.mesh.indices.empty()) << shape.name;
    int inward = 0;
    for (std::size_t i = 0; i < shape.mesh.indices.size(); i += 3) {
      const auto& a = shape.mesh.vertices[shape.mesh.indices[i]];
      const auto& b = shape.mesh.vertices[shape.mesh.indices[i + 1]];
      const auto& c = shape.mesh.vertices[shape.mesh.indices[i + 2]];
      const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      // The cross product is as long as twice the triangle's area, so a near-zero length means
      // that the triangle has no direction to judge.
      if (glm::length(face) < 1e-7f) continue;  // the slivers at a sphere's poles
      // The sum of the corner normals serves as the outward direction. Only the sign counts, so
      // nothing is normalised, and a zero counts as inward.
      if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << shape.name;
  }
}

TEST(PrimitiveMeshes, FillTheirBoxCentredOnTheOrigin) {
  for (const ShapeCase& shape : shapes()) {
    // The bounds start inside out, so the first vertex replaces both. A mesh without vertices
    // would keep them and fail the size check.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const auto& vertex : shape.mesh.vertices) {
      lo = glm::min(lo, vertex.position);
      hi = glm::max(hi, vertex.position);
      EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f) << shape.name;
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(hi[axis] - lo[axis], shape.extent[axis], 1e-4f) << shape.name << " axis " << axis;
      // The sum of the bounds is twice the centre: a capsule from -1.5 to 1.5 gives a size of 3
      // and a sum of 0.
      EXPECT_NEAR(hi[axis] + lo[axis], 0.0f, 1e-4f) << shape.name << " axis " << axis;
    }
  }
}

}  // namespace
