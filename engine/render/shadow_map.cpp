/*
 * Draws the scene's depth as the sun sees it into a square texture, for the lit shader to compare
 * against. In a frame, sunMatrix fits a box round what the camera looks at, render fills the
 * texture with that matrix, and bind offers it to a texture unit. A new resolution replaces both
 * texture and framebuffer and also changes the step sunMatrix snaps to. render leaves its
 * framebuffer, viewport and GL state set, so the caller must set its own before drawing on.
 */
#include "engine/render/shadow_map.h"

#include "engine/render/frustum.h"
#include "engine/render/gl.h"
#include "engine/render/shader_sources.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

ShadowMap::ShadowMap(int resolution)
    : depthOnly_("shadow", shaders::kShadowVertex, shaders::kShadowFragment), resolution_(resolution) {
  makeDepthPicture();
}

void ShadowMap::setResolution(int resolution) {
  if (resolution == resolution_ || resolution <= 0) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
  resolution_ = resolution;
  makeDepthPicture();
}

void ShadowMap::makeDepthPicture() {
  glGenTextures(1, &depth_);
  glBindTexture(GL_TEXTURE_2D, depth_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution_, resolution_, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // The shader compares raw depths itself, and OpenGL ES 3.0 cannot filter a depth texture
  // linearly without compare mode.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The framebuffer bound before is put back at the end, so a change of size does not redirect the
  // caller's drawing.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &depth_);
}

glm::mat4 ShadowMap::sunMatrix(const FrameView& frame, const CameraView& camera) const {
  // The camera's view matrix maps its forward to -Z; the focus is where it looks, near ground.
  const glm::mat4 cameraWorld = glm::inverse(camera.view);
  const glm::vec3 forward = -glm::vec3(cameraWorld[2]);
  glm::vec3 focus = camera.position + forward * (kHalfExtent * 0.6f);
  // Snap to whole shadow texels so shadows do not shimmer as the camera moves.
  const float texel = 2.0f * kHalfExtent / static_cast<float>(resolution_);
  // With a texel of 0.5, a focus at 10.3 becomes 10.0 and stays there until it reaches 10.5.
  focus = glm::floor(focus / texel) * texel;
  const glm::vec3 towardsSun = glm::normalize(frame.lighting.towardsSun);
  // lookAt fails when up is parallel to the view direction, so a sun almost straight overhead or
  // below takes Z as up.
  const glm::vec3 up = std::abs(towardsSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAt(focus + towardsSun * 120.0f, focus, up);
  // With the eye 120 from the focus, depths 1 to 300 reach 119 towards the sun and 180 beyond the
  // focus.
  const glm::mat4 projection = glm::ortho(-kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, 1.0f, 300.0f);
  return projection * view;
}

void ShadowMap::render(const FrameView& frame, const std::function<const GpuMesh&(const MeshDraw&)>& meshFor,
                       const glm::mat4& sun) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, resolution_, resolution_);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  depthOnly_.use();
  depthOnly_.set("uShadowMatrix", sun);
  const Frustum box = Frustum::fromClipMatrix(sun);
  for (const MeshDraw& mesh : frame.meshes) {
    if (mesh.unlit || mesh.colour.a < 0.5f || mesh.shape == MeshShape::Plane) continue;
    const glm::vec4 bounds = boundingSphereOf(mesh.world);
    // Tested against the sun's box and not the camera's view, since a mesh out of view can still
    // cast a shadow into it.
    if (!box.mayContainSphere(glm::vec3(bounds), bounds.w)) continue;
    depthOnly_.set("uModel", mesh.world);
    meshFor(mesh).draw();
  }
}

void ShadowMap::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depth_);
}

}  // namespace engine::render
