#pragma once
// Triangles uploaded to the GPU once and drawn many times.

#include "engine/render/mesh_data.h"

namespace engine::render {

class GpuMesh {
 public:
  /// Uploads `mesh`; needs a current context. Attributes: 0 position, 1 normal, 2 uv.
  explicit GpuMesh(const MeshData& mesh);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void draw() const;

 private:
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
};

}  // namespace engine::render
