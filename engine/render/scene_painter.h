#pragma once
// Draws the 3D part of a frame: the sun's shadow map, the sky, lit meshes (opaque first,
// then see-through ones far to near), then particles.

#include "engine/render/frame_view.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_library.h"

#include <array>
#include <map>
#include <memory>

namespace engine::render {

class ShadowMap;
class ParticlePainter;

class ScenePainter {
 public:
  /// Needs a current context.
  ScenePainter();
  ~ScenePainter();

  /// Draws `frame` as `camera` sees it into the camera's viewport of the bound framebuffer,
  /// which is `size` pixels.
  void draw(const FrameView& frame, const CameraView& camera, glm::ivec2 size);

 private:
  void drawSky(const FrameView& frame, const CameraView& camera, float aspect);
  void drawMeshes(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection,
                  const glm::mat4& shadowMatrix);
  void drawMesh(const MeshDraw& mesh);
  const GpuMesh& meshFor(const MeshDraw& mesh);

  std::array<std::unique_ptr<GpuMesh>, kMeshShapeCount> meshes_;
  std::map<int, std::unique_ptr<GpuMesh>> capsules_;
  ShaderProgram lit_;
  ShaderProgram sky_;
  TextureLibrary textures_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<ParticlePainter> particles_;
  unsigned emptyVertexArray_ = 0;
};

}  // namespace engine::render
