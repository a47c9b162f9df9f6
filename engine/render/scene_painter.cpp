/*
 * Draws one camera's view of a frame with OpenGL. The shadow map comes first, since the lit shader
 * reads it; then the camera's area is cleared and filled with opaque meshes, sky, see-through
 * meshes and particles, in that order. Meshes outside the view or beyond the draw distance are
 * dropped before sorting. GL state is shared by all these steps, so each sets what it needs and
 * turns depth writes back on when done. Meshes for the standard shapes are built once, longer
 * capsules when first needed.
 */
#include "engine/render/scene_painter.h"

#include "engine/render/frustum.h"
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
  // The array index is the MeshShape value itself, so kMeshShapeCount must match the enum and its
  // values must run from 0 without gaps.
  for (int shape = 0; shape < kMeshShapeCount; ++shape) {
    meshes_[shape] = std::make_unique<GpuMesh>(buildPrimitive(static_cast<MeshShape>(shape)));
  }
  // The sky triangle has no vertex buffers, but a core profile still refuses to draw without a
  // vertex array bound.
  glGenVertexArrays(1, &emptyVertexArray_);
}

// Defined here because the header only forward-declares ShadowMap and ParticlePainter, and their
// unique_ptrs need the full types to delete them.
ScenePainter::~ScenePainter() { glDeleteVertexArrays(1, &emptyVertexArray_); }

void ScenePainter::draw(const FrameView& frame, const CameraView& camera, glm::ivec2 size,
                        const RenderQuality& quality) {
  // The shadow pass draws into another framebuffer, so the caller's is noted here and bound again
  // afterwards.
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  const bool shadows = camera.shadows && quality.shadowResolution > 0;
  if (shadows) shadowMap_->setResolution(quality.shadowResolution);
  const glm::mat4 sun = shadowMap_->sunMatrix(frame, camera);
  if (shadows) {
    shadowMap_->render(
        frame, [this](const MeshDraw& mesh) -> const GpuMesh& { return meshFor(mesh); }, sun);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  }
  // The viewport holds fractions of the target: {0.75, 0.75, 0.25, 0.25} on 1280 x 720 becomes
  // origin (960, 540) and size 320 x 180. The size is kept to at least one pixel so that the
  // aspect never divides by zero.
  const glm::ivec4 area(glm::vec4(camera.viewport) * glm::vec4(size, size));
  const glm::ivec2 areaSize = glm::max(glm::ivec2(area.z, area.w), glm::ivec2(1));
  glViewport(area.x, area.y, areaSize.x, areaSize.y);
  // glClear ignores the viewport but obeys the scissor; without it, a corner camera would wipe
  // what earlier cameras drew.
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, areaSize.x, areaSize.y);
  glClearColor(camera.clearColour.r, camera.clearColour.g, camera.clearColour.b, 1.0f);
  glClearDepthf(1.0f);
  // Clearing depth has no effect while depth writes are off.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float aspect = static_cast<float>(areaSize.x) / static_cast<float>(areaSize.y);
  const glm::mat4 viewProjection = camera.projection(aspect) * camera.view;
  drawMeshes(frame, camera, viewProjection, sun, quality, shadows, frame.hasSky && camera.drawSky, aspect);
  particles_->draw(frame, camera, viewProjection);
  glDisable(GL_SCISSOR_TEST);
}

void ScenePainter::drawSky(const FrameView& frame, const CameraView& camera, float aspect, int cloudOctaves) {
  // On the far plane, behind whatever was drawn: only the pixels left uncovered pass.
  glEnable(GL_DEPTH_TEST);
  // The cleared depth is 1.0, the same as the far plane, so a strict GL_LESS would reject the sky
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  sky_.use();
  // Without the translation, so the sky stays infinitely far away.
  glm::mat4 rotationOnly = camera.view;
  rotationOnly[3] = glm::vec4(0, 0, 0, 1);
  sky_.set("uInverseViewProjection", glm::inverse(camera.projection(aspect) * rotationOnly));
  sky_.set("uZenith", frame.sky.zenith);
  sky_.set("uHorizon", frame.sky.horizon);
  sky_.set("uGround", frame.sky.ground);
  sky_.set("uTowardsSun", glm::normalize(frame.lighting.towardsSun));
  sky_.set("uSunColour", frame.lighting.sunColour);
  sky_.set("uRotation", frame.sky.rotationDegrees);
  sky_.set("uCloudOctaves", cloudOctaves);
  glBindVertexArray(emptyVertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glDepthMask(GL_TRUE);
}

// Sets what all meshes of a pass share; drawMesh adds the values of a single mesh. It must run
// again after another program has been used.
void ScenePainter::useLit(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection,
                          const glm::mat4& shadowMatrix, const RenderQuality& quality, bool shadows) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  lit_.use();
  lit_.set("uViewProjection", viewProjection);
  lit_.set("uShadowMatrix", shadowMatrix);
  lit_.set("uShadowStrength", shadows ? 0.75f : 0.0f);
  lit_.set("uShadowTaps", quality.shadowFilterTaps);
  lit_.set("uTowardsSun", glm::normalize(frame.lighting.towardsSun));
  lit_.set("uSunColour", frame.lighting.sunColour);
  lit_.set("uAmbientSky", frame.lighting.ambientSky);
  lit_.set("uAmbientGround", frame.lighting.ambientGround);
  lit_.set("uFogColour", frame.lighting.fogColour);
  // Fog is switched off by starting it 1e9 metres away. The end is twice that, so the range keeps
  // a width above zero.
  const float noFog = 1e9f;
  lit_.set("uFogRange",
           camera.fog ? glm::vec2(frame.lighting.fogStart, frame.lighting.fogEnd) : glm::vec2(noFog, noFog * 2));
  lit_.set("uCameraPosition", camera.position);
  lit_.set("uTexture", kSurfaceUnit);
  lit_.set("uShadowMap", kShadowUnit);
  shadowMap_->bind(kShadowUnit);
}

void ScenePainter::drawMeshes(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection,
                              const glm::mat4& shadowMatrix, const RenderQuality& quality, bool shadows, bool sky,
                              float aspect) {
  const Frustum seen = Frustum::fromClipMatrix(viewProjection);
  const glm::vec3 eye = camera.position;
  std::vector<const MeshDraw*> opaque, seeThrough;
  for (const MeshDraw& mesh : frame.meshes) {
    const glm::vec4 bounds = boundingSphereOf(mesh.world);
    if (!seen.mayContainSphere(glm::vec3(bounds), bounds.w)) continue;
    // Measures to the near side of the bounding sphere: with a draw distance of 150, a mesh 170
    // away with radius 30 counts as 140 and is drawn.
    if (glm::length(glm::vec3(bounds) - eye) - bounds.w > quality.drawDistance) continue;
    (mesh.colour.a < 0.999f ? seeThrough : opaque).push_back(&mesh);
  }
  // Solid shapes near to far, so the rasteriser skips what they hide; then the flat planes
  // (ground, roads, water), grouped by texture as ever, which lie under and behind them.
  auto plane = [](const MeshDraw* m) { return m->shape == MeshShape::Plane; };
  auto planes = std::stable_partition(opaque.begin(), opaque.end(), [&](const MeshDraw* m) { return !plane(m); });
  std::sort(opaque.begin(), planes,
            [eye](const MeshDraw* a, const MeshDraw* b) { return distanceTo(*a, eye) < distanceTo(*b, eye); });
  std::sort(planes, opaque.end(), [](const MeshDraw* a, const MeshDraw* b) {
    return std::tie(a->texture, a->shape) < std::tie(b->texture, b->shape);
  });
  // Blending mixes with what is already there, so the farthest must be drawn first. Distance is
  // taken to the mesh's origin, not its nearest face.
  std::sort(seeThrough.begin(), seeThrough.end(),
            [eye](const MeshDraw* a, const MeshDraw* b) { return distanceTo(*a, eye) > distanceTo(*b, eye); });

  useLit(frame, camera, viewProjection, shadowMatrix, quality, shadows);
  glDisable(GL_BLEND);
  for (const MeshDraw* mesh : opaque) drawMesh(*mesh);
  if (sky) {
    drawSky(frame, camera, aspect, quality.cloudOctaves);
    // The sky switched program and turned culling off, and its depth writes are back on.
    useLit(frame, camera, viewProjection, shadowMatrix, quality, shadows);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // See-through meshes are still hidden by solid ones, but without depth writes they cannot hide
  // each other or the particles drawn later.
  glDepthMask(GL_FALSE);
  for (const MeshDraw* mesh : seeThrough) drawMesh(*mesh);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void ScenePainter::drawMesh(const MeshDraw& mesh) {
  const glm::mat3 linear(mesh.world);
  // The determinant is the volume scale, negative for a mirrored object. The limit below also
  // protects the inverse used for normals; the smallest line the scene reader makes, 0.001 x 0.001
  // x 0.0001, has 1e-10 and still passes.
  const float determinant = glm::determinant(linear);
  if (std::abs(determinant) < 1e-12f) return;  // squashed flat to nothing
  // The view mirrors the world (the engine's +X is to the right of a camera looking along
  // +Z), so front faces wind clockwise on screen; a mirrored object flips that again.
  glFrontFace(determinant < 0.0f ? GL_CCW : GL_CW);
  lit_.set("uModel", mesh.world);
  // The inverse transpose keeps normals perpendicular to their surface when an object is scaled
  // unevenly.
  lit_.set("uNormalMatrix", glm::transpose(glm::inverse(linear)));
  lit_.set("uColour", mesh.colour);
  lit_.set("uUvScale", mesh.textureScale);
  lit_.set("uUvOffset", mesh.textureOffset);
  lit_.set("uExtent", mesh.extent);
  lit_.set("uProjectFaces", mesh.shape == MeshShape::Box || mesh.shape == MeshShape::Plane ? 1 : 0);
  lit_.set("uUnlit", mesh.unlit ? 1.0f : 0.0f);
  textures_.get(mesh.texture).bind(kSurfaceUnit);
  meshFor(mesh).draw();
}

// Used by both the shadow pass and the lit pass, so a shadow comes from the same mesh as its
// object. Cached capsules are never dropped; the scene reader limits lengths to 20, which leaves
// at most 190 of them, 11 to 200 tenths.
const GpuMesh& ScenePainter::meshFor(const MeshDraw& mesh) {
  if (mesh.shape != MeshShape::Capsule || mesh.capsuleLength <= 1.0f) return *meshes_[static_cast<int>(mesh.shape)];
  // Longer capsules keep round ends: one mesh per length, in tenths.
  const int tenths = static_cast<int>(std::lround(mesh.capsuleLength * 10.0f));
  auto& slot = capsules_[tenths];
  if (!slot) slot = std::make_unique<GpuMesh>(buildCapsule(0.5f, tenths / 10.0f, 24, 8));
  return *slot;
}

}  // namespace engine::render
