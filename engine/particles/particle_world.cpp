/*
 * Advances the listed emitters, then the particles left behind by removed ones, and delivers the
 * hits last. Hits are gathered while the emitter list is walked, so a callback that adds or
 * removes an emitter cannot disturb that walk. When an emitter is removed with particles still in
 * flight, they join the leftovers with their look, pull and drag, and later steps fly them without
 * the emitter.
 */
#include "engine/particles/particle_world.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/report_delivery.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Used when the scene has no physics world to ask, as the emitters do.
constexpr glm::vec3 kGravityWithoutPhysics{0.0f, -9.81f, 0.0f};

struct ParticleHit {
  Handle<ParticleEmitter> emitter;
  ObjectHandle struck;
};

void advanceLeftovers(LeftoverParticles& group, float seconds) {
  // Exponential decay makes the loss independent of step length: a drag of 1 keeps about 37% of
  // the speed after one second, however many steps that second is cut into.
  const float kept = group.drag > 0.0f ? std::exp(-group.drag * seconds) : 1.0f;
  std::erase_if(group.particles, [&](Particle& p) {
    p.age += seconds;
    if (p.age >= p.lifetime) return true;
    p.velocity = (p.velocity + group.pull * seconds) * kept;
    p.position += p.velocity * seconds;
    return false;
  });
}

void deliverHit(const ParticleHit& hit) {
  ParticleEmitter* emitter = hit.emitter.get();
  SceneObject* struck = hit.struck.get();
  // If either side is gone by now, neither gets a report.
  if (emitter == nullptr || struck == nullptr) return;
  SceneObject& source = emitter->object();
  deliverToObject(&source, "onParticleHit", [struck](Component& c) { c.onParticleHit(*struck); });
  // An emitter that hits its own object gets one report, not two.
  if (struck != &source) deliverToObject(struck, "onParticleHit", [&source](Component& c) { c.onParticleHit(source); });
}

}  // namespace

ParticleWorld& ParticleWorld::of(Scene& scene) { return scene.system<ParticleWorld>(); }

void ParticleWorld::add(ParticleEmitter& emitter) {
  // A second add changes nothing; a double entry would advance the emitter twice per step.
  if (std::find(emitters_.begin(), emitters_.end(), &emitter) == emitters_.end()) emitters_.push_back(&emitter);
}

void ParticleWorld::remove(ParticleEmitter& emitter) { std::erase(emitters_, &emitter); }

// The counter rises before use: with a game seed of 0 the first emitters draw 1, 2, 3.
std::uint64_t ParticleWorld::nextSeed() { return scene_.runtime().options().seed * 0x9E3779B97F4A7C15ull + ++seeds_; }

void ParticleWorld::physicsStep(float seconds) {
  // Emitters that collide need the world; the others must not create one for nothing.
  bool anyCollide = std::any_of(emitters_.begin(), emitters_.end(), [](auto* e) { return e->collides; });
  PhysicsWorld* physics = anyCollide ? &PhysicsWorld::of(scene_) : scene_.trySystem<PhysicsWorld>();
  std::vector<ParticleHit> hits;
  std::vector<SceneObject*> struck;
  for (ParticleEmitter* emitter : emitters_) {
    // The list is shared by all emitters, so it is emptied first to keep one's hits from being
    // credited to the next.
    struck.clear();
    emitter->advance(seconds, physics, struck);
    for (SceneObject* object : struck) hits.push_back({Handle<ParticleEmitter>(emitter), ObjectHandle(object)});
  }
  for (LeftoverParticles& group : leftovers_) advanceLeftovers(group, seconds);
  std::erase_if(leftovers_, [](const LeftoverParticles& group) { return group.particles.empty(); });
  // Callbacks may switch emitters off or remove objects: handles tell who is still there.
  for (const ParticleHit& hit : hits) deliverHit(hit);
}

void ParticleWorld::componentRemoved(Component& component) {
  auto* emitter = dynamic_cast<ParticleEmitter*>(&component);
  if (emitter == nullptr || emitter->particles().empty()) return;
  PhysicsWorld* physics = scene_.trySystem<PhysicsWorld>();
  const glm::vec3 gravity = physics != nullptr ? physics->gravity() : kGravityWithoutPhysics;
  // The pull is fixed here: gravity of -9.81 at scale 0.5 stays -4.905, even if the world's
  // gravity changes later.
  leftovers_.push_back({emitter->particles(), emitter->look(), gravity * emitter->gravityScale, emitter->drag});
}

}  // namespace engine
