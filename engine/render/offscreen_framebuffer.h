#pragma once
// A colour and depth target of a fixed size, drawn into instead of a window: headless
// frames, screenshots and the minimap's picture.

#include "engine/render/pixel_image.h"

#include <glm/glm.hpp>

namespace engine::render {

class OffscreenFramebuffer {
 public:
  /// Needs a current context. `withDepth` false for pictures drawn without depth testing.
  OffscreenFramebuffer(glm::ivec2 size, bool withDepth = true);
  ~OffscreenFramebuffer();
  OffscreenFramebuffer(const OffscreenFramebuffer&) = delete;
  OffscreenFramebuffer& operator=(const OffscreenFramebuffer&) = delete;

  /// Makes this the target of drawing, with the viewport covering it.
  void bind() const;
  glm::ivec2 size() const { return size_; }
  /// The colour picture, usable as a texture once drawn.
  unsigned colourTexture() const { return colour_; }
  /// Reads the picture back, top row first.
  PixelImage read() const;
  /// Copies the picture, stretched and smoothed, over the whole of framebuffer `target`,
  /// which is `size` pixels; leaves `target` bound.
  void stretchOnto(unsigned target, glm::ivec2 size) const;

 private:
  glm::ivec2 size_;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

/// Reads the bound framebuffer's `size` pixels back, top row first.
PixelImage readBoundFramebuffer(glm::ivec2 size);

}  // namespace engine::render
