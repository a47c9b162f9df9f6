/*
 * Simulates one emitter's particles: it creates them with random variation, ages and moves them in
 * fixed steps, and removes those that expire or hit something. Being enabled adds the emitter to
 * the scene's ParticleWorld, and being disabled takes it out. Steady emission and bursts both go
 * through emit, which holds the particle limit. Within a step the existing particles are moved
 * before new ones are added, so a newborn stays at its starting point until the next step.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/clock.h"
#include "engine/core/content_limits.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/particles/particle_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Used when the scene has no physics world to ask.
constexpr glm::vec3 kEarthGravity{0.0f, -9.81f, 0.0f};
}  // namespace

RAMPAGE_COMPONENT(ParticleEmitter) {
  d.field("playOnStart", &ParticleEmitter::playOnStart);
  d.field("emissionRate", &ParticleEmitter::emissionRate);
  d.field("lifetime", &ParticleEmitter::lifetime);
  d.field("startSpeed", &ParticleEmitter::startSpeed);
  d.field("spreadDegrees", &ParticleEmitter::spreadDegrees);
  d.field("gravityScale", &ParticleEmitter::gravityScale);
  d.field("startSize", &ParticleEmitter::startSize);
  d.field("color", &ParticleEmitter::color);
  d.field("sizeVariation", &ParticleEmitter::sizeVariation);
  d.field("speedVariation", &ParticleEmitter::speedVariation);
  d.field("lifetimeVariation", &ParticleEmitter::lifetimeVariation);
  d.field("sizeOverLife", &ParticleEmitter::sizeOverLife);
  d.field("colorOverLife", &ParticleEmitter::colorOverLife);
  d.field("glow", &ParticleEmitter::glow);
  d.field("drag", &ParticleEmitter::drag);
  d.field("emitBoxSize", &ParticleEmitter::emitBoxSize);
  d.field("burstOnPlay", &ParticleEmitter::burstOnPlay);
  d.field("duration", &ParticleEmitter::duration);
  // The range belongs to the registered field; code that sets the member directly bypasses it, so
  // emit and advance treat a negative limit as 0 themselves.
  d.field("maxParticles", &ParticleEmitter::maxParticles, {0, kMaxParticlesPerEmitter});
  d.field("collides", &ParticleEmitter::collides);
  d.field("particleRadius", &ParticleEmitter::particleRadius);
  d.field("collisionLayers", &ParticleEmitter::collisionLayers);
  d.field("collidesWithTriggers", &ParticleEmitter::collidesWithTriggers);
  d.operation("play", &ParticleEmitter::play);
  d.operation("stop", &ParticleEmitter::stop);
  d.operation("burst", &ParticleEmitter::burst);
  d.operation("clear", &ParticleEmitter::clear);
}

// The seed comes from the scene's particle world, so emitters draw from a shared series of seeds
// rather than all starting from the default one.
void ParticleEmitter::onCreate() { random_.emplace(ParticleWorld::of(scene()).nextSeed()); }

// Seeded by onCreate; the default seed only for an emitter asked to emit before it.
Random& ParticleEmitter::random() {
  if (!random_) random_.emplace();
  return *random_;
}

void ParticleEmitter::onStart() {
  if (playOnStart) play();
}

void ParticleEmitter::onEnabled() { ParticleWorld::of(scene()).add(*this); }

void ParticleEmitter::onDisabled() {
  // The world may be absent here, in which case there is nothing to be removed from.
  if (auto* world = scene().trySystem<ParticleWorld>()) world->remove(*this);
}

// Calling this while already playing restarts the duration and emits the burst again; live
// particles are kept.
void ParticleEmitter::play() {
  playing_ = true;
  playedFor_ = 0.0f;
  if (burstOnPlay > 0) emit(burstOnPlay);
}

void ParticleEmitter::burst(int count) { emit(count); }

void ParticleEmitter::emit(int count) {
  // Can be negative when the limit was lowered below the number alive. The loop then runs zero
  // times, as it does for a negative `count`, and no live particle is removed. With a limit of
  // 1000 and 990 alive, a request for 50 adds 10.
  int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
  count = std::min(count, room);
  glm::vec3 origin = object().transform().position();
  float life = std::max(lifetime, 0.0f);
  for (int i = 0; i < count; ++i) particles_.push_back(newParticle(origin, life));
}

Particle ParticleEmitter::newParticle(glm::vec3 origin, float life) {
  Particle p;
  // Shifting the draws by half centres the box: an edge of 2 gives offsets from -1 to 1. The
  // offset is then turned with the object, but its scale is not applied.
  const glm::vec3 inBox = (glm::vec3(random().unit(), random().unit(), random().unit()) - 0.5f) * emitBoxSize;
  p.position = origin + object().transform().rotation() * inBox;
  p.velocity = emissionDirection() * varied(startSpeed, speedVariation);
  p.lifetime = varied(life, lifetimeVariation);
  p.size = varied(startSize, sizeVariation);
  p.seed = random().unit();
  return p;
}

float ParticleEmitter::varied(float value, float share) {
  // Written as a negation so that a NaN share also returns the value unchanged. No random number
  // is drawn in this case, so turning a variation on or off shifts the later draws of the emitter.
  if (!(share > 0.0f)) return value;
  // Maps a draw from 0..1 onto -1..1 and scales it by the share. A speed of 5 with a share of 0.3
  // ranges from 3.5 to 6.5, and a draw of 0.75 gives 5 * 1.15 = 5.75. Capping the share at 1 keeps
  // the result from changing sign.
  return value * std::max(0.0f, 1.0f + std::min(share, 1.0f) * (2.0f * random().unit() - 1.0f));
}

glm::vec3 ParticleEmitter::emissionDirection() {
  // Uniform over the cap of the cone: cos of the angle off the axis is uniform.
  float spread = glm::radians(std::clamp(spreadDegrees, 0.0f, 180.0f));
  // Drawing the angle itself evenly would crowd particles around the axis. With a spread of 90
  // degrees the cosine runs evenly from 1 to 0, so half the particles leave more than 60 degrees
  // off the axis; 180 covers the whole sphere.
  float cosOff = 1.0f - random().unit() * (1.0f - std::cos(spread));
  // Rounding can push the difference slightly below zero, and the square root would then be NaN.
  float sinOff = std::sqrt(std::max(0.0f, 1.0f - cosOff * cosOff));
  float around = random().unit() * 2.0f * glm::pi<float>();
  glm::vec3 local(sinOff * std::cos(around), sinOff * std::sin(around), cosOff);
  return object().transform().rotation() * local;
}

void ParticleEmitter::advance(float seconds, PhysicsWorld* physics, std::vector<SceneObject*>& hitObjects) {
  glm::vec3 pull = (physics != nullptr ? physics->gravity() : kEarthGravity) * gravityScale;
  // Null switches collision off in moveAndCollide, whether the emitter does not collide or the
  // scene has no physics.
  PhysicsWorld* obstacles = collides ? physics : nullptr;
  // Exponential decay gives the same slowdown however time is cut into steps: two half steps
  // multiply to one whole. Without gravity, a drag of 1 leaves about 37 % of the velocity after
  // one second.
  const float kept = drag > 0.0f ? std::exp(-drag * seconds) : 1.0f;
  std::erase_if(particles_, [&](Particle& p) {
    p.age += seconds;
    // Tested before the move, so a particle on its last step neither moves nor reports a hit. A
    // lifetime of 0 ends on the first step.
    if (p.age >= p.lifetime) return true;
    // Velocity is updated first and the move uses the new value. Since drag also acts on the pull
    // just added, a steady pull settles at a limiting speed.
    p.velocity = (p.velocity + pull * seconds) * kept;
    return moveAndCollide(p, seconds, obstacles, hitObjects);
  });
  if (playing_ && emissionRate > 0.0f) {
    // Never more owed than there is room for: a huge rate fills the emitter and no more, and
    // the count stays within an int.
    int room = std::max(maxParticles, 0) - static_cast<int>(particles_.size());
    // Fractions of a particle carry over between steps: at 16 per second and steps of 1/64 s, 0.25
    // is added each time and one particle comes out every fourth step. With no room the debt falls
    // to 0, so a full emitter builds up no backlog to release later.
    emissionDebt_ = std::min(emissionDebt_ + emissionRate * seconds, static_cast<float>(std::max(room, 0)));
    int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    emit(due);
  } else {
    // Dropped while not emitting, so a fraction from before a pause in emission does not bring the
    // next particle early.
    emissionDebt_ = 0.0f;
  }
  playedFor_ += seconds;
  // Checked after emission, so the step that reaches the duration still emits its share.
  if (playing_ && duration > 0.0f && playedFor_ >= duration) stop();
}

bool ParticleEmitter::moveAndCollide(Particle& p, float seconds, PhysicsWorld* obstacles,
                                     std::vector<SceneObject*>& hitObjects) const {
  glm::vec3 step = p.velocity * seconds;
  if (obstacles != nullptr) {
    QueryFilter filter;
    filter.layers = static_cast<LayerMask>(collisionLayers);
    filter.includeTriggers = collidesWithTriggers;
    float length = glm::length(step);
    // The whole step is swept rather than just its end point, so a fast particle cannot pass
    // through a thin collider between steps.
    auto hit = obstacles->sphereCast(p.position, particleRadius, step, length, filter);
    if (hit) {
      SceneObject* struck = &hit->collider->object();
      // Many particles may strike the same object in one step; the search keeps it to a single
      // entry, and so to a single report.
      if (std::find(hitObjects.begin(), hitObjects.end(), struck) == hitObjects.end()) hitObjects.push_back(struck);
      // The particle is erased by the caller without being moved to the point of contact.
      return true;
    }
  }
  p.position += step;
  return false;
}

}  // namespace engine
