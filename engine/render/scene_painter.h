#pragma once
// Draws the 3D part of a frame: the sun's shadow map, lit opaque meshes, the sky where they
// left the far plane (so no sky pixel is worked out only to be covered), see-through meshes
// far to near, then particles.

#include "engine/render/frame_view.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/render_quality.h"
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
  /// which is `size` pixels, spending what `quality` allows on shadows and distance.
  void draw(const FrameView& frame, const CameraView& camera, glm::ivec2 size, const RenderQuality& quality = {});

 private:
  void drawSky(const FrameView& frame, const CameraView& camera, float aspect, int cloudOctaves);
  void drawMeshes(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection,
                  const glm::mat4& shadowMatrix, const RenderQuality& quality, bool shadows, bool sky, float aspect);
  void useLit(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection,
              const glm::mat4& shadowMatrix, const RenderQuality& quality, bool shadows);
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
