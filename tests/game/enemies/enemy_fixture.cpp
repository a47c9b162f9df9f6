/*
 * Builds the battlefield for the enemy tests and the actors placed on it. The constructor wires a
 * manager that never starts to the objects its operations use, then lays the floor and sets up the
 * dinosaur with its attack volume switched off. The helpers add enemies, walls and crates,
 * numbering their names from one shared counter. Objects belong to the scene, so the pointers and
 * references handed out last only as long as the objects do.
 */
#include "tests/game/enemies/enemy_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/slider.h"
#include "game/gameplay/timer.h"
#include "game/npc/enemy_ai.h"
#include "game/npc/enemy_reach.h"
#include "game/state/game_constants.h"

namespace enemy_tests {

EnemyTest::EnemyTest() {
  // These constants are static and outlive a test, so they are reset here and again in the
  // destructor; otherwise a level set by one test would leak into the next.
  GameConstants::resetToInitialValues();
  // Not active, so the manager's own start never runs; its fields and operations still work.
  auto& managers = object("Managers", nullptr, false);
  gpm_ = &managers.addComponent<GamePlayManager>();
  auto& bar = object("HealthBar").addComponent<engine::Slider>();
  bar.setRange(0.0f, 100.0f);
  bar.setValue(100.0f);
  gpm_->healthBar.reset(&bar);
  gpm_->miniMapCanvas = engine::ObjectHandle(&object("miniMapCanvas"));
  // Starts off, so finding it on later shows that the level was failed.
  gpm_->levelFailPanel = engine::ObjectHandle(&object("levelFailPanel", nullptr, false));
  gpm_->listener.reset(&object("Listener").addComponent<engine::AudioListener>());
  gpm_->time.reset(&object("Timer", nullptr, false).addComponent<Timer>());

  // One metre thick and centred at -0.5, which puts the walking surface at y = 0.
  wall({0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f}, "Floor");
  dinosaur_ = &object("Dinosaur");
  dinosaur_->setTag("Player");
  dinosaur_->transform().setPosition({0.0f, 0.0f, -40.0f});
  dinosaur_->addComponent<engine::PhysicsBody>().isKinematic = true;
  auto& body = dinosaur_->addComponent<engine::BoxCollider>();
  body.size = {2.0f, 3.0f, 2.0f};
  body.center = {0.0f, 1.5f, 0.0f};
  // A child of the dinosaur, so it moves along with it. Centred 2 ahead and 2 deep, it covers 1 to
  // 3 units in front of the dinosaur's centre.
  hitBox_ = &object("hitBox", dinosaur_, false);
  hitBox_->setTag("Hit");
  hitBox_->transform().setLocalPosition({0.0f, 1.0f, 2.0f});
  auto& volume = hitBox_->addComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  volume.size = {2.0f, 2.0f, 2.0f};
}

EnemyTest::~EnemyTest() { GameConstants::resetToInitialValues(); }

float EnemyTest::health() const { return gpm_->healthBar->value(); }

void EnemyTest::strike() {
  hitBox_->setActive(true);
  frames(3);
  hitBox_->setActive(false);
  // The frames with the volume off let the overlap end, so the next strike counts as a new
  // contact.
  frames(3);
}

game::EnemyAI& EnemyTest::enemy(glm::vec3 at, const std::string& name) {
  // The floor has already taken number 0, so the first enemy of a test is Soldier1. It stays
  // inactive until its parts are wired.
  auto& e = object(name + std::to_string(made_++), nullptr, false);
  e.setTag("Enemy");
  e.transform().setPosition(at);
  e.addComponent<engine::PhysicsBody>().isKinematic = true;
  auto& box = e.addComponent<engine::BoxCollider>();
  box.size = {1.0f, 2.0f, 1.0f};
  box.center = {0.0f, 1.0f, 0.0f};
  e.addComponent<engine::NavigationAgent>();
  e.addComponent<engine::Animator>();
  auto& ai = e.addComponent<game::EnemyAI>();
  auto& bar = object("Bar", &e).addComponent<engine::Slider>();
  bar.setRange(0.0f, 100.0f);
  bar.setValue(100.0f);
  ai.enemyHealthbar.reset(&bar);
  auto& reach = object("Reach", &e);
  reach.addComponent<engine::PhysicsBody>().isKinematic = true;
  auto& zone = reach.addComponent<engine::BoxCollider>();
  zone.isTrigger = true;
  // One metre wider than the body on each side, so the dinosaur is noticed before the bodies
  // touch.
  zone.size = {3.0f, 2.0f, 3.0f};
  zone.center = {0.0f, 1.0f, 0.0f};
  reach.addComponent<game::EnemyReach>();
  // The punch volume has a body of its own, so its overlaps are not the enemy's.
  auto& punch = object("RightPunch", &e);
  punch.transform().setLocalPosition({0.0f, 1.0f, 1.0f});
  punch.addComponent<engine::PhysicsBody>().isKinematic = true;
  auto& fist = punch.addComponent<engine::BoxCollider>();
  fist.isTrigger = true;
  fist.size = {0.6f, 0.6f, 0.6f};
  // Only the collider is off; the enemy enables it for the duration of a punch.
  fist.setEnabled(false);
  ai.rightPunch = engine::ObjectHandle(&punch);
  // Last, because the components start with the object and need the bar and the fist assigned by
  // then.
  e.setActive(true);
  return ai;
}

// The tag also serves as the name prefix. Without a physics body the box stays where it is put.
engine::SceneObject& EnemyTest::wall(glm::vec3 at, glm::vec3 size, const std::string& tag) {
  auto& w = object(tag + std::to_string(made_++));
  w.setTag(tag);
  w.transform().setPosition(at);
  w.addComponent<engine::BoxCollider>().size = size;
  return w;
}

engine::SceneObject& EnemyTest::crate(glm::vec3 at) {
  auto& c = object("Crate" + std::to_string(made_++));
  c.transform().setPosition(at);
  auto& body = c.addComponent<engine::PhysicsBody>();
  // Without gravity the crate hangs at the given position until something pushes it.
  body.useGravity = false;
  c.addComponent<engine::BoxCollider>();
  return c;
}

}  // namespace enemy_tests
