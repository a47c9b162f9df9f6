#pragma once
// The shapes scenes are built from, as triangles. Each is centred on its object's origin and
// sized to match the shape's collider, so what is drawn is what collides:
//   box      1 x 1 x 1
//   sphere   diameter 1
//   cylinder diameter 1, height 2 (along Y)
//   capsule  diameter 1, height 2 (along Y), hemispherical ends
//   plane    10 x 10 in X and Z, facing +Y
//   quad     1 x 1 in X and Y, facing -Z (towards a camera looking along +Z)

#include "engine/render/mesh_data.h"

namespace engine::render {

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Plane, Quad };
inline constexpr int kMeshShapeCount = 6;

/// The triangles of `shape` at its standard size (above).
MeshData buildPrimitive(MeshShape shape);

MeshData buildBox(glm::vec3 size);
MeshData buildSphere(float radius, int slices, int stacks);
MeshData buildCylinder(float radius, float height, int slices);
MeshData buildCapsule(float radius, float height, int slices, int stacks);
MeshData buildPlane(glm::vec2 size, int cells);
MeshData buildQuad(glm::vec2 size);

}  // namespace engine::render
