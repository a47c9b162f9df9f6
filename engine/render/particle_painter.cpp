/*
 * Turns a frame's particles into camera-facing quads and draws them with a single call. Each draw
 * sorts the particles by depth, writes four vertices for each into the vertex buffer and reuses an
 * index buffer that only grows. The vertex array made in the constructor ties both buffers to the
 * shader's inputs. Depth writing and the blend function are set for the draw and changed again
 * after it.
 */
#include "engine/render/particle_painter.h"

#include "engine/render/gl.h"
#include "engine/render/shader_sources.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

namespace engine::render {

namespace {

// The four vertices of a particle differ only in corner; the attribute offsets in the constructor
// follow this layout.
struct ParticleVertex {
  glm::vec3 centre;
  glm::vec2 corner;
  float size;
  glm::vec4 colour;
  glm::vec2 glowAndSeed;
};

// Counter-clockwise from the bottom left; the index pattern 0, 1, 2 and 0, 2, 3 relies on this
// order.
constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

}  // namespace

ParticlePainter::ParticlePainter() : program_("particles", shaders::kParticleVertex, shaders::kParticleFragment) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto attribute = [](unsigned index, int components, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(ParticleVertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(ParticleVertex, centre));
  attribute(1, 2, offsetof(ParticleVertex, corner));
  attribute(2, 1, offsetof(ParticleVertex, size));
  attribute(3, 4, offsetof(ParticleVertex, colour));
  attribute(4, 2, offsetof(ParticleVertex, glowAndSeed));
  // Bound while the vertex array is, so the array keeps it. That is why draw can refill and use
  // the index buffer without binding it by name.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBindVertexArray(0);
}

ParticlePainter::~ParticlePainter() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
}

// Smoke in front must cover smoke behind, so particles go far to near; blending is
// premultiplied, so covering puffs and glowing flames share the one draw.
void ParticlePainter::draw(const FrameView& frame, const CameraView& camera, const glm::mat4& viewProjection) {
  if (frame.particles.empty() || camera.minimap) return;
  const glm::mat4 cameraWorld = glm::inverse(camera.view);
  // The camera looks along its negative z axis, the third column of its world matrix.
  const glm::vec3 forward = -glm::vec3(cameraWorld[2]);
  std::vector<float> depth(frame.particles.size());
  for (std::size_t i = 0; i < depth.size(); ++i)
    depth[i] = glm::dot(frame.particles[i].position - camera.position, forward);
  // Sorting indices leaves the frame's own list untouched. Particles at equal depth may come out
  // in either order.
  std::vector<std::uint32_t> order(frame.particles.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return depth[a] > depth[b]; });
  std::vector<ParticleVertex> vertices;
  vertices.reserve(frame.particles.size() * 4);
  for (std::uint32_t i : order) {
    const ParticleDraw& particle = frame.particles[i];
    const glm::vec2 glowAndSeed(particle.glow, particle.seed);
    for (glm::vec2 corner : kCorners)
      vertices.push_back({particle.position, corner, particle.size, particle.colour, glowAndSeed});
  }
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ParticleVertex)), vertices.data(),
               GL_STREAM_DRAW);
  // The index pattern is the same for any particles, so it is uploaded again only when they
  // outnumber the capacity. Doubling makes that rare: 10 particles make room for 20, or 120
  // indices, and the next upload comes at 21.
  if (frame.particles.size() > capacity_) {
    capacity_ = frame.particles.size() * 2;
    std::vector<std::uint32_t> indices;
    indices.reserve(capacity_ * 6);
    // Each quad starts four vertices after the one before: particle 1 uses 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i = 0; i < capacity_; ++i)
      indices.insert(indices.end(), {i * 4, i * 4 + 1, i * 4 + 2, i * 4, i * 4 + 2, i * 4 + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  program_.use();
  program_.set("uViewProjection", viewProjection);
  program_.set("uCameraRight", glm::vec3(cameraWorld[0]));
  program_.set("uCameraUp", glm::vec3(cameraWorld[1]));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  // Solid things still hide particles through the depth test, but particles write no depth, so
  // overlapping quads do not cut each other off.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(frame.particles.size() * 6), GL_UNSIGNED_INT, nullptr);
  // Depth writes must come back on: while they are masked, even clearing the depth buffer has no
  // effect.
  glDepthMask(GL_TRUE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
}

}  // namespace engine::render
