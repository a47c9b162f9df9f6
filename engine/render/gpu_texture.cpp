/*
 * Uploads a picture as an RGBA8 texture and later binds it to a chosen unit; the use given at
 * construction settles its wrapping and filtering.
 */
#include "engine/render/gpu_texture.h"

#include "engine/render/gl.h"

namespace engine::render {

GpuTexture::GpuTexture(const PixelImage& image, TextureUse use) : width_(image.width), height_(image.height) {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  const bool surface = use == TextureUse::Surface;
  const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A mip-mapped filter needs the chain that glGenerateMipmap builds from level 0, hence after the
  // upload. Interface textures have level 0 alone and would be incomplete with that filter.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, surface ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  if (surface) glGenerateMipmap(GL_TEXTURE_2D);
}

GpuTexture::~GpuTexture() { glDeleteTextures(1, &texture_); }

void GpuTexture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace engine::render
