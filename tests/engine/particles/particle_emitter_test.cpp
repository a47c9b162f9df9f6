/*
 * Checks how a ParticleEmitter releases, moves, colours and retires its particles, largely by
 * comparing counts and speeds with sums worked out from rate, lifetime, drag and gravity. Emitters
 * from emitter() fire along +Z and start by themselves; those from upwards() are created inactive,
 * so that a test can set them up before it turns them on. HitLog listens on both sides of a
 * collision. The last test follows particles that have outlived their emitter into the scene's
 * ParticleWorld.
 */
#include "engine/particles/particle_emitter.h"

#include "engine/core/scene.h"
#include "engine/particles/particle_world.h"

#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "tests/support/test_game.h"

#include <algorithm>
#include <numeric>

namespace {

/// Counts the particle hits its object hears, by the name of the other side.
class HitLog : public engine::Component {
 public:
  std::vector<std::string> others;
  std::vector<std::uint64_t> frames;
  void onParticleHit(engine::SceneObject& other) override {
    others.push_back(other.name());
    frames.push_back(runtime().clock().frameCount());
  }
};
RAMPAGE_COMPONENT(HitLog) {}

// Takes a pointer to a member so that one helper averages positions and velocities alike. An empty
// list gives zero, which avoids dividing by its size.
glm::vec3 meanOf(const std::vector<engine::Particle>& ps, glm::vec3 engine::Particle::*what) {
  glm::vec3 sum = std::accumulate(ps.begin(), ps.end(), glm::vec3(0.0f),
                                  [&](glm::vec3 acc, const engine::Particle& p) { return acc + p.*what; });
  return ps.empty() ? sum : sum / static_cast<float>(ps.size());
}

class ParticleEmitterTest : public testing_support::TestGame {
 protected:
  /// An emitter on the ground pointing straight up, not yet playing.
  engine::ParticleEmitter& upwards() {
    // Created switched off, so a test can set the fields before setActive(true) and nothing runs
    // on half the settings.
    auto& o = object("Source", nullptr, false);
    // Pitching by -90 degrees turns the forward axis from +Z to +Y.
    o.transform().setLocalEulerDegrees({-90.0f, 0.0f, 0.0f});
    auto& e = o.addComponent<engine::ParticleEmitter>();
    e.playOnStart = false;
    return e;
  }
  engine::ParticleEmitter& emitter(glm::vec3 at = glm::vec3(0.0f)) {
    auto& o = object("Hose");
    o.transform().setPosition(at);
    auto& e = o.addComponent<engine::ParticleEmitter>();
    e.spreadDegrees = 5.0f;
    e.startSpeed = 10.0f;
    return e;
  }
};

TEST_F(ParticleEmitterTest, EmitsAtItsRateAndParticlesDieOfAge) {
  auto& hose = emitter();
  hose.emissionRate = 50.0f;
  hose.lifetime = 0.5f;
  seconds(1);
  // 50 a second living 0.5 s each keeps 25 in the air; the slack of 1 covers a birth or death
  // falling on the edge of a frame.
  EXPECT_NEAR(static_cast<int>(hose.particles().size()), 25, 1);
  for (const auto& p : hose.particles()) {
    EXPECT_GE(p.position.z, 0.0f);  // along the hose's forward axis
    EXPECT_LE(p.age, 0.5f);
  }
  hose.stop();
  seconds(0.6);
  EXPECT_TRUE(hose.particles().empty());
  hose.burst(7);
  EXPECT_EQ(hose.particles().size(), 7u);
  runtime().clock().setTimeScale(0.0f);  // paused: nothing moves or ages
  auto held = hose.particles().front().position;
  seconds(1);
  EXPECT_EQ(hose.particles().front().position, held);
}

TEST_F(ParticleEmitterTest, ParticlesThatHitABoxReportOncePerStepOnBothSides) {
  auto& target = object("Fire");
  target.transform().setPosition({0, 0, 5});
  target.addComponent<engine::BoxCollider>().size = {4, 4, 1};
  auto& fireLog = target.addComponent<HitLog>();
  auto& hose = emitter();
  auto& hoseLog = hose.object().addComponent<HitLog>();
  hose.emissionRate = 200.0f;  // several particles reach the box in each step
  hose.collides = true;
  seconds(2);

  ASSERT_FALSE(hoseLog.others.empty());
  EXPECT_TRUE(std::all_of(hoseLog.others.begin(), hoseLog.others.end(), [](auto& n) { return n == "Fire"; }));
  EXPECT_TRUE(std::all_of(fireLog.others.begin(), fireLog.others.end(), [](auto& n) { return n == "Hose"; }));
  EXPECT_EQ(fireLog.others.size(), hoseLog.others.size());
  // At most one report per step: 50 steps a second, and a 60 Hz frame holds one step at most.
  EXPECT_LE(hoseLog.others.size(), 100u);
  EXPECT_GE(hoseLog.others.size(), 70u);  // all but the first half second, spent in flight
  // Frame numbers are recorded in rising order, so two reports in one frame would lie next to each
  // other and be found.
  EXPECT_EQ(std::adjacent_find(hoseLog.frames.begin(), hoseLog.frames.end()), hoseLog.frames.end());
  for (const auto& p : hose.particles()) EXPECT_LT(p.position.z, 4.5f);  // none got through

  hose.collides = false;
  hoseLog.others.clear();
  seconds(1);
  EXPECT_TRUE(hoseLog.others.empty());
  EXPECT_TRUE(std::any_of(hose.particles().begin(), hose.particles().end(), [](auto& p) { return p.position.z > 6; }));
}

TEST_F(ParticleEmitterTest, DustBillowsOutOfItsBoxSlowsInTheAirAndSettles) {
  auto& dust = upwards();
  dust.emitBoxSize = {8, 8, 1};
  dust.burstOnPlay = 40;
  dust.emissionRate = 30;
  dust.duration = 1;
  dust.spreadDegrees = 70;
  dust.startSpeed = 7;
  dust.drag = 1.5f;
  dust.gravityScale = 0.05f;
  dust.lifetime = 8;
  dust.object().setActive(true);
  dust.play();
  ASSERT_EQ(dust.particles().size(), 40u) << "a burst the moment it falls";
  // Turned upwards, the box's 8 by 8 side lies flat, so particles start within 4 of the centre in
  // x and z.
  for (const auto& p : dust.particles()) {
    EXPECT_LE(std::max(std::abs(p.position.x), std::abs(p.position.z)), 4.0f) << "inside the footprint";
    EXPECT_GT(p.velocity.y, 0.0f) << "thrown up";
  }
  seconds(1.5);
  EXPECT_FALSE(dust.isPlaying()) << "it plays for its duration only";
  // The burst of 40 and one second at 30 make 70, and none is old enough to die.
  EXPECT_NEAR(static_cast<int>(dust.particles().size()), 70, 2);
  const float heightEarly = meanOf(dust.particles(), &engine::Particle::position).y;
  EXPECT_GT(heightEarly, 1.5f) << "it billowed up";
  seconds(3);
  const glm::vec3 drift = meanOf(dust.particles(), &engine::Particle::velocity);
  EXPECT_LT(drift.y, 0.0f) << "settling";
  // What is left is the sinking speed, where drag balances gravity: 0.05 * 9.81 / 1.5 is about
  // 0.33 downwards.
  EXPECT_LT(glm::length(drift), 0.5f) << "the air has stopped it";
  for (const auto& p : dust.particles()) EXPECT_LT(glm::length(p.velocity), 1.0f);
  seconds(6);
  EXPECT_TRUE(dust.particles().empty());
}

TEST_F(ParticleEmitterTest, FlamesAndSmokeRiseToTheSpeedWhereLiftMeetsDrag) {
  auto& smoke = upwards();
  smoke.emissionRate = 20;
  smoke.startSpeed = 0.5f;
  smoke.spreadDegrees = 10;
  smoke.gravityScale = -0.2f;
  smoke.drag = 0.5f;
  smoke.lifetime = 5;
  smoke.object().setActive(true);
  smoke.play();
  seconds(4);
  EXPECT_NEAR(static_cast<int>(smoke.particles().size()), 80, 2);
  const auto& oldest = smoke.particles().front();
  // Lift and drag balance at 0.2 * 9.81 / 0.5 = 3.92. After 4 s the oldest is still about 0.46
  // short of that, having closed all but e^-2 of the gap, hence the slack of 0.6.
  EXPECT_NEAR(oldest.velocity.y, 0.2f * 9.81f / 0.5f, 0.6f) << "near its climbing speed";
  EXPECT_GT(oldest.position.y, 5.0f);
  for (const auto& p : smoke.particles()) EXPECT_GT(p.position.y, 0.0f);
}

TEST_F(ParticleEmitterTest, SizeAndColourFollowTheirKeysOverEachLife) {
  auto& fire = upwards();
  fire.startSize = 2;
  fire.lifetime = 1;
  fire.color = {1, 1, 1, 0.5f};
  fire.sizeOverLife = {1, 0.5f, 0};
  fire.colorOverLife = {{1, 1, 0, 1}, {1, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 0}};
  engine::Particle p;
  p.size = 2;
  p.lifetime = 1;
  struct Case {
    float age;
    float size;
    glm::vec4 colour;
  };
  // The three keys sit at 0, 0.5 and 1 of the life. Age 0.25 is half way between the first two:
  // size 2 * 0.75 = 1.5 and green 0.5, with alpha 1 * 0.5 from the emitter's own colour.
  const Case cases[] = {
      {0.0f, 2.0f, {1, 1, 0, 0.5f}},           // a yellow flame, tinted half see-through
      {0.25f, 1.5f, {1, 0.5f, 0, 0.5f}},       // orange on its way to red
      {0.5f, 1.0f, {1, 0, 0, 0.5f}},           // red
      {1.0f, 0.0f, {0.2f, 0.2f, 0.2f, 0.0f}},  // a wisp, gone
      {3.0f, 0.0f, {0.2f, 0.2f, 0.2f, 0.0f}},  // past its life: the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.age);
    p.age = c.age;
    EXPECT_NEAR(fire.sizeOf(p), c.size, 1e-4f);
    const glm::vec4 colour = fire.colorOf(p);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(colour[i], c.colour[i], 1e-4f);
  }
  // Without keys: it grows by half and fades over the last 30 % of its life.
  fire.sizeOverLife.clear();
  fire.colorOverLife.clear();
  p.age = 0.5f;
  EXPECT_NEAR(fire.sizeOf(p), 2.5f, 1e-4f);
  EXPECT_NEAR(fire.colorOf(p).a, 0.5f, 1e-4f);
  p.age = 0.85f;
  // 0.85 is half way through the fade from 0.7 to 1, so half of the emitter's alpha of 0.5 is
  // left.
  EXPECT_NEAR(fire.colorOf(p).a, 0.25f, 1e-4f);
}

TEST_F(ParticleEmitterTest, EachParticleVariesWithinItsShares) {
  auto& puffs = upwards();
  puffs.startSize = 1;
  puffs.sizeVariation = 0.3f;
  puffs.lifetime = 2;
  puffs.lifetimeVariation = 0.5f;
  puffs.startSpeed = 4;
  puffs.speedVariation = 0.25f;
  puffs.spreadDegrees = 0;
  puffs.object().setActive(true);
  puffs.burst(200);
  float smallest = 10, largest = 0;
  // A variation is a share of its base value either way: lifetime 2 with 0.5 gives 1 to 3, speed 4
  // with 0.25 gives 3 to 5, size 1 with 0.3 gives 0.7 to 1.3.
  for (const auto& p : puffs.particles()) {
    smallest = std::min(smallest, p.size);
    largest = std::max(largest, p.size);
    EXPECT_GE(p.lifetime, 1.0f);
    EXPECT_LE(p.lifetime, 3.0f);
    EXPECT_GE(glm::length(p.velocity), 3.0f - 1e-4f);
    EXPECT_LE(glm::length(p.velocity), 5.0f + 1e-4f);
  }
  EXPECT_GE(smallest, 0.7f);
  EXPECT_LE(largest, 1.3f);
  EXPECT_GT(largest - smallest, 0.4f) << "they do vary";
}

TEST_F(ParticleEmitterTest, ARemovedEmittersParticlesLiveOutTheirLivesWhereItLeftThem) {
  auto& smoke = upwards();
  smoke.emissionRate = 20;
  smoke.startSpeed = 2;
  smoke.lifetime = 2;
  smoke.glow = 0.5f;
  smoke.object().setActive(true);
  smoke.play();
  seconds(1);
  const std::size_t out = smoke.particles().size();
  // Copied out, since the emitter goes with the removal below; the front particle is the oldest
  // and so the highest.
  const float highest = smoke.particles().front().position.y;
  scene().remove(smoke.object());  // the wreck is taken away
  frames(1);
  auto& world = engine::ParticleWorld::of(scene());
  ASSERT_EQ(world.leftovers().size(), 1u);
  EXPECT_EQ(world.leftovers().front().particles.size(), out) << "none emitted after, none lost";
  EXPECT_EQ(world.leftovers().front().look.glow, 0.5f);
  seconds(0.5);
  ASSERT_EQ(world.leftovers().size(), 1u);
  EXPECT_GT(world.leftovers().front().particles.front().position.y, highest) << "still flying";
  // The last particle came out about 1 s in and lives 2 s, so all are gone before this wait ends
  // at about 3.5 s.
  seconds(2);
  EXPECT_TRUE(world.leftovers().empty()) << "gone once they have lived their lives";
}

}  // namespace
