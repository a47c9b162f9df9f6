#pragma once
// A picture on the GPU, repeating and mip-mapped for surfaces, or clamped for UI and text.

#include "engine/render/pixel_image.h"

namespace engine::render {

/// Surfaces repeat and are mip-mapped; interface pictures and texts are clamped.
enum class TextureUse { Surface, Interface };

class GpuTexture {
 public:
  /// Uploads `image`; needs a current context.
  GpuTexture(const PixelImage& image, TextureUse use);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  /// Binds to texture unit `unit`.
  void bind(int unit = 0) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  unsigned texture_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::render
