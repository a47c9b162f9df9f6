#pragma once
// Particles as soft camera-facing discs, all in one draw from a buffer refilled each frame.

#include "engine/render/frame_view.h"
#include "engine/render/shader_program.h"

namespace engine::render {

class ParticlePainter {
 public:
  ParticlePainter();
  ~ParticlePainter();

  /// Blends the particles of `frame` over what is drawn, depth-tested but not depth-written.
  void draw(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection);

 private:
  ShaderProgram program_;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  std::size_t capacity_ = 0;  // particles the index buffer holds
};

}  // namespace engine::render
