#include "engine/render/scene_painter.h"

#include "engine/render/gl.h"
#include "engine/render/particle_painter.h"
#include "engine/render/shader_sources.h"
#include "engine/render/shadow_map.h"

#include <algorithm>

namespace engine::render {

namespace {

constexpr int kSurfaceUnit = 0;
constexpr int kShadowUnit = 1;

float distanceTo(const MeshDraw& mesh, glm::vec3 eye) { return glm::length(glm::vec3(mesh.world[3]) - eye); }

}  // namespace

ScenePainter::ScenePainter()
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      sky_("sky", shaders::kSkyVertex, shaders::kSkyFragment),
      shadowMap_(std::make_unique<ShadowMap>()),
      particles_(std::make_unique<ParticlePainter>()) {
  for (int shape = 0; shape < kMeshShapeCount; ++shape) {
    meshes_[shape] = std::make_unique<GpuMesh>(buildPrimitive(static_cast<MeshShape>(shape)));
  }
  glGenVertexArrays(1, &emptyVertexArray_);
}

ScenePainter::~ScenePainter() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void ScenePainter::draw(const FrameView& frame, glm::ivec2 size, bool withShadows) {
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const glm::mat4 sun = ShadowMap::sunMatrix(frame);
  if (withShadows) {
    shadowMap_->render(frame, meshes_, sun);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }
  glViewport(0, 0, size.x, size.y);
  glClearColor(frame.clearColour.r, frame.clearColour.g, frame.clearColour.b, 1.0f);
  glClearDepthf(1.0f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
  const glm::mat4 viewProjection = frame.camera.projection(aspect) * frame.camera.view;
  if (frame.drawSky) drawSky(frame);
  drawMeshes(frame, viewProjection, sun, withShadows);
  particles_->draw(frame, viewProjection);
}

void ScenePainter::drawSky(const FrameView& frame) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  sky_.use();
  // Without the translation, so the sky stays infinitely far away.
  glm::mat4 rotationOnly = frame.camera.view;
  rotationOnly[3] = glm::vec4(0, 0, 0, 1);
  sky_.set("uInverseViewProjection", glm::inverse(frame.camera.projection(1.0f) * rotationOnly));
  sky_.set("uZenith", frame.sky.zenith);
  sky_.set("uHorizon", frame.sky.horizon);
  sky_.set("uGround", frame.sky.ground);
  sky_.set("uTowardsSun", glm::normalize(frame.lighting.towardsSun));
  sky_.set("uSunColour", frame.lighting.sunColour);
  sky_.set("uRotation", frame.sky.rotationDegrees);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

void ScenePainter::drawMeshes(const FrameView& frame, const glm::mat4& viewProjection, const glm::mat4& shadowMatrix,
                              bool shadows) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  lit_.use();
  lit_.set("uViewProjection", viewProjection);
  lit_.set("uShadowMatrix", shadowMatrix);
  lit_.set("uShadowStrength", shadows ? 0.75f : 0.0f);
  lit_.set("uTowardsSun", glm::normalize(frame.lighting.towardsSun));
  lit_.set("uSunColour", frame.lighting.sunColour);
  lit_.set("uAmbientSky", frame.lighting.ambientSky);
  lit_.set("uAmbientGround", frame.lighting.ambientGround);
  lit_.set("uFogColour", frame.lighting.fogColour);
  lit_.set("uFogRange", glm::vec2(frame.lighting.fogStart, frame.lighting.fogEnd));
  lit_.set("uCameraPosition", frame.camera.position);
  lit_.set("uTexture", kSurfaceUnit);
  lit_.set("uShadowMap", kShadowUnit);
  shadowMap_->bind(kShadowUnit);

  std::vector<const MeshDraw*> opaque, seeThrough;
  for (const MeshDraw& mesh : frame.meshes) (mesh.colour.a < 0.999f ? seeThrough : opaque).push_back(&mesh);
  // Grouped by texture and shape, so state changes are few.
  std::sort(opaque.begin(), opaque.end(), [](const MeshDraw* a, const MeshDraw* b) {
    return std::tie(a->texture, a->shape) < std::tie(b->texture, b->shape);
  });
  const glm::vec3 eye = frame.camera.position;
  std::sort(seeThrough.begin(), seeThrough.end(),
            [eye](const MeshDraw* a, const MeshDraw* b) { return distanceTo(*a, eye) > distanceTo(*b, eye); });

  glDisable(GL_BLEND);
  for (const MeshDraw* mesh : opaque) drawMesh(*mesh);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshDraw* mesh : seeThrough) drawMesh(*mesh);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void ScenePainter::drawMesh(const MeshDraw& mesh) {
  const glm::mat3 linear(mesh.world);
  const float determinant = glm::determinant(linear);
  if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
  // The view mirrors the world (the engine's +X is to the right of a camera looking along
  // +Z), so front faces wind clockwise on screen; a mirrored object flips that again.
  glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);
  lit_.set("uModel", mesh.world);
  lit_.set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  lit_.set("uColour", mesh.colour);
  lit_.set("uUvScale", mesh.textureScale);
  lit_.set("uUvOffset", mesh.textureOffset);
  lit_.set("uUnlit", mesh.unlit ? 1.0f : 0.0f);
  textures_.get(mesh.texture).bind(kSurfaceUnit);
  meshes_[static_cast<int>(mesh.shape)]->draw();
}

}  // namespace engine::render
