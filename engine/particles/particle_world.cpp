#include "engine/particles/particle_world.h"

#include "engine/core/runtime.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/report_delivery.h"

#include <algorithm>

namespace engine {

namespace {

struct ParticleHit {
  Handle<ParticleEmitter> emitter;
  ObjectHandle struck;
};

void deliverHit(const ParticleHit& hit) {
  ParticleEmitter* emitter = hit.emitter.get();
  SceneObject* struck = hit.struck.get();
  if (emitter == nullptr || struck == nullptr) return;
  SceneObject& source = emitter->object();
  deliverToObject(&source, "onParticleHit", [struck](Component& c) { c.onParticleHit(*struck); });
  if (struck != &source) deliverToObject(struck, "onParticleHit", [&source](Component& c) { c.onParticleHit(source); });
}

}  // namespace

ParticleWorld& ParticleWorld::of(Scene& scene) { return scene.system<ParticleWorld>(); }

void ParticleWorld::add(ParticleEmitter& emitter) {
  if (std::find(emitters_.begin(), emitters_.end(), &emitter) == emitters_.end()) emitters_.push_back(&emitter);
}

void ParticleWorld::remove(ParticleEmitter& emitter) { std::erase(emitters_, &emitter); }

std::uint64_t ParticleWorld::nextSeed() { return scene_.runtime().options().seed * 0x9E3779B97F4A7C15ull + ++seeds_; }

void ParticleWorld::physicsStep(float seconds) {
  // Emitters that collide need the world; the others must not create one for nothing.
  bool anyCollide = std::any_of(emitters_.begin(), emitters_.end(), [](auto* e) { return e->collides; });
  PhysicsWorld* physics = anyCollide ? &PhysicsWorld::of(scene_) : scene_.trySystem<PhysicsWorld>();
  std::vector<ParticleHit> hits;
  std::vector<SceneObject*> struck;
  for (ParticleEmitter* emitter : emitters_) {
    struck.clear();
    emitter->advance(seconds, physics, struck);
    for (SceneObject* object : struck) hits.push_back({Handle<ParticleEmitter>(emitter), ObjectHandle(object)});
  }
  // Callbacks may switch emitters off or remove objects: handles tell who is still there.
  for (const ParticleHit& hit : hits) deliverHit(hit);
}

}  // namespace engine
