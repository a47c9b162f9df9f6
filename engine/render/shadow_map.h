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

  explicit ShadowMap(int resolution = kResolution);
  ~ShadowMap();

  int resolution() const { return resolution_; }
  /// Texels on a side; the depth picture is made again when it changes.
  void setResolution(int resolution);

  /// World to the sun's clip space, centred ahead of `camera`, snapped to this map's texels.
  glm::mat4 sunMatrix(const FrameView& frame, const CameraView& camera) const;
  /// Renders the depth of every lit mesh of `frame`; leaves the framebuffer unbound.
  void render(const FrameView& frame, const std::function<const GpuMesh&(const MeshDraw&)>& meshFor,
              const glm::mat4& sun);
  /// Binds the depth picture to texture unit `unit`.
  void bind(int unit) const;

 private:
  void makeDepthPicture();

  ShaderProgram depthOnly_;
  int resolution_;
  unsigned framebuffer_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine::render
