/*
 * Gives drawing a colour texture and an optional depth and stencil buffer to go into; the result
 * is used as a texture, copied stretched to another framebuffer or read into memory. The
 * constructor puts the earlier framebuffer binding back, while bind, read and stretchOnto change
 * it for the caller.
 */
#include "engine/render/offscreen_framebuffer.h"

#include "engine/render/gl.h"

#include <algorithm>

namespace engine::render {

// Each side is at least 1, as an attachment with a zero side makes the framebuffer incomplete: 0 x
// 600 becomes 1 x 600.
OffscreenFramebuffer::OffscreenFramebuffer(glm::ivec2 size, bool withDepth) : size_(glm::max(size, glm::ivec2(1))) {
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // GL's default minifying filter expects mip levels; with only level 0 here the texture could not
  // be sampled without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  if (withDepth) {
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

OffscreenFramebuffer::~OffscreenFramebuffer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  // The name stays 0 when the framebuffer was made without depth.
  if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
}

void OffscreenFramebuffer::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_.x, size_.y);
}

void OffscreenFramebuffer::stretchOnto(unsigned target, glm::ivec2 size) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Colour alone is copied, since GL does not allow linear filtering when blitting depth or
  // stencil.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, size.x, size.y);
}

PixelImage OffscreenFramebuffer::read() const {
  bind();
  return readBoundFramebuffer(size_);
}

PixelImage readBoundFramebuffer(glm::ivec2 size) {
  PixelImage image;
  image.width = size.x;
  image.height = size.y;
  image.rgba.resize(static_cast<std::size_t>(size.x) * size.y * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL's rows start at the bottom; pictures start at the top.
  const std::size_t row = static_cast<std::size_t>(size.x) * 4;
  // Half the rows are enough, as each swap settles two: with 5 rows, 0 and 4 change places, then 1
  // and 3, and row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(image.rgba.begin() + y * row, image.rgba.begin() + (y + 1) * row,
                     image.rgba.begin() + (size.y - 1 - y) * row);
  }
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // frames are opaque
  return image;
}

}  // namespace engine::render
