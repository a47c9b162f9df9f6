#pragma once
// Draws the 3D part of a frame: the sun's shadow map, the sky, lit meshes (opaque first,
// then see-through ones far to near), then particles.

#include "engine/render/frame_view.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture_library.h"

#include <array>
#include <memory>

namespace engine::render {

class ShadowMap;
class ParticlePainter;

class ScenePainter {
 public:
  /// Needs a current context.
  ScenePainter();
  ~ScenePainter();

  /// Draws `frame` into the bound framebuffer, whose size is `size` pixels. `withShadows`
  /// false skips the shadow pass (the minimap's small top-down view).
  void draw(const FrameView& frame, glm::ivec2 size, bool withShadows = true);

 private:
  void drawSky(const FrameView& frame);
  void drawMeshes(const FrameView& frame, const glm::mat4& viewProjection, const glm::mat4& shadowMatrix, bool shadows);
  void drawMesh(const MeshDraw& mesh);

  std::array<std::unique_ptr<GpuMesh>, kMeshShapeCount> meshes_;
  ShaderProgram lit_;
  ShaderProgram sky_;
  TextureLibrary textures_;
  std::unique_ptr<ShadowMap> shadowMap_;
  std::unique_ptr<ParticlePainter> particles_;
  unsigned emptyVertexArray_ = 0;
};

}  // namespace engine::render
