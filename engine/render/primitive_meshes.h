#pragma once
// The shapes scenes are built from, as triangles. Each is centred on its object's origin and
// fills a 1 x 1 x 1 bounding box, so a shape renderer's size scales it straight to its extent:
//   box      1 x 1 x 1
//   sphere   diameter 1
//   cylinder diameter 1, height 1 (along Y)
//   capsule  diameter 1, height 1 (along Y): a sphere; buildCapsule makes longer ones
//   plane    1 x 1 in X and Z, facing +Y

#include "engine/render/mesh_data.h"

namespace engine::render {

/// The primitives, as the shape renderer names them.
enum class MeshShape { Box, Sphere, Cylinder, Capsule, Plane };
inline constexpr int kMeshShapeCount = 5;

/// The triangles of `shape` at its standard size (above).
MeshData buildPrimitive(MeshShape shape);

MeshData buildBox(glm::vec3 size);
MeshData buildSphere(float radius, int slices, int stacks);
MeshData buildCylinder(float radius, float height, int slices);
/// A capsule `height` long along Y (hemispheres included), at least as long as it is wide.
MeshData buildCapsule(float radius, float height, int slices, int stacks);
MeshData buildPlane(glm::vec2 size, int cells);

}  // namespace engine::render
