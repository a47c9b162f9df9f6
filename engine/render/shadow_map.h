#pragma once
// Depth seen from the sun over the area around the camera, so objects cast shadows on the
// ground and on each other.

#include "engine/render/frame_view.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/shader_program.h"

#include <functional>

namespace engine::render {

class ShadowMap {
 public:
  static constexpr int kResolution = 1024;
  static constexpr float kHalfExtent = 30.0f;  ///< metres covered on each side of the focus

  ShadowMap();
  ~ShadowMap();

  /// World to the sun's clip space, centred ahead of `camera`.
  static glm::mat4 sunMatrix(const FrameView& frame, const CameraView& camera);
  /// Renders the depth of every lit mesh of `frame`; leaves the framebuffer unbound.
  void render(const FrameView& frame, const std::function<const GpuMesh&(const MeshDraw&)>& meshFor,
              const glm::mat4& sun);
  /// Binds the depth picture to texture unit `unit`.
  void bind(int unit) const;

 private:
  ShaderProgram depthOnly_;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine::render
