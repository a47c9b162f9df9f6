#include "engine/particles/particle_emitter.h"

#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "tests/support/test_game.h"

#include <algorithm>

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

class ParticleEmitterTest : public testing_support::TestGame {
 protected:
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
  EXPECT_EQ(std::adjacent_find(hoseLog.frames.begin(), hoseLog.frames.end()), hoseLog.frames.end());
  for (const auto& p : hose.particles()) EXPECT_LT(p.position.z, 4.5f);  // none got through

  hose.collides = false;
  hoseLog.others.clear();
  seconds(1);
  EXPECT_TRUE(hoseLog.others.empty());
  EXPECT_TRUE(std::any_of(hose.particles().begin(), hose.particles().end(), [](auto& p) { return p.position.z > 6; }));
}

}  // namespace
