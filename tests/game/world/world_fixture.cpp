/*
 * Builds the level that the world tests share and gives them ways to move the dinosaur, choose
 * what is played and read the results. The constructor resets the global game state, then wires a
 * manager that stays inactive to its panels, timer and dinosaur, so tests call its operations
 * directly. Physics is left out until a test calls the function that adds a floor, body and motor,
 * which must come before any walking. Mode and level are kept in global state, not in the fixture.
 */
#include "tests/game/world/world_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics_body.h"
#include "engine/ui/text.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/hud_counter.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

namespace world_tests {

WorldTest::WorldTest() {
  // Game state is global and outlives a test, so it is reset before anything is built.
  GameConstants::resetToInitialValues();
  engine::Scene& s = scene();
  // Not active, so the manager's own start never runs; its fields and operations still work.
  auto& managers = object("Managers", nullptr, false);
  gpm_ = &managers.addComponent<GamePlayManager>();
  auto& loader = managers.addComponent<AnimationLoader>();
  gpm_->AL.reset(&loader);

  auto& hud = object("HUD");
  // Each text starts as "scene", so a test can tell a text that was written from one left alone. A
  // panel asked for two gets children ending in Text0 and Text1.
  auto panel = [&](const std::string& name, int texts) {
    auto& p = object(name, &hud);
    for (int i = 0; i < texts; ++i)
      object(name + "Text" + std::to_string(i), &p).addComponent<engine::Text>().text = "scene";
    return engine::ObjectHandle(&p);
  };
  gpm_->BuildingScore = panel("BuildingScore", 1);
  gpm_->carScore = panel("carScore", 1);
  gpm_->boatScore = panel("boatScore", 1);
  gpm_->tankScore = panel("tankScore", 1);
  gpm_->animalScore = panel("animalScore", 2);
  gpm_->miniMapCanvas = engine::ObjectHandle(&object("miniMapCanvas"));
  gpm_->levelFailPanel = engine::ObjectHandle(&object("levelFailPanel", nullptr, false));
  gpm_->listener.reset(&object("Listener").addComponent<engine::AudioListener>());
  gpm_->time.reset(&object("Timer", nullptr, false).addComponent<Timer>());

  body_ = &object("Dinosaur");
  body_->setTag("Player");
  model_ = &object("Model", body_);
  model_->setTag("Player");
  model_->addComponent<engine::Animator>();
  attack_ = &object("HitBox", model_);
  attack_->setTag("Hit");
  model_->addComponent<engine::BoxCollider>();
  loader.dinosaur.reset(model_);
  (void)s;
}

engine::CharacterMotor& WorldTest::walker(glm::vec3 at) {
  auto& floor = object("Floor");
  auto& ground = floor.addComponent<engine::BoxCollider>();
  ground.size = {200.0f, 1.0f, 200.0f};
  // The box is 1 high and centred at -0.5, so its top lies at y = 0; it reaches 100 each way from
  // the origin.
  ground.center = {0.0f, -0.5f, 0.0f};
  // The body box sits inside the capsule's top, so a knee-high prop meets the capsule alone:
  // one bump per walk-in.
  auto& box = *model_->getComponent<engine::BoxCollider>();
  // With this centre and size the box spans 1.5 to 1.9 above the model's origin.
  box.center = {0.0f, 1.7f, 0.0f};
  box.size = {0.4f, 0.4f, 0.4f};
  body_->transform().setPosition(at);
  body_->addComponent<engine::PhysicsBody>().mass = 2000.0f;
  return body_->addComponent<engine::CharacterMotor>();
}

void WorldTest::walk(glm::vec3 direction, double seconds, const std::function<bool()>& done) {
  auto* motor = body_->getComponent<engine::CharacterMotor>();
  motor->setMoveInput(direction);
  // The limit counts frames as sixtieths of a second, so 2 seconds is about 120 frames. The
  // condition is tested before each frame, and an empty one lets the walk run its full time.
  for (double t = 0.0; t < seconds && !(done && done()); t += 1.0 / 60.0) frames(1);
  motor->stop();
}

void WorldTest::playing(int mode, int level) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
}

std::string WorldTest::hudText(engine::ObjectHandle GamePlayManager::*panel, std::size_t index) {
  // The panel is passed as a pointer to the manager's member, so one function reads whichever
  // panel a test names.
  return game::hudText(*(gpm_->*panel), index).text;
}

std::size_t WorldTest::plays(const std::string& clip) {
  return runtime().service<engine::AudioMixer>().playCount(clip);
}

}  // namespace world_tests
