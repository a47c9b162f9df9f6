#include "tests/game/world/world_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/text.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/hud_counter.h"
#include "game/gameplay/timer.h"
#include "game/state/game_constants.h"

namespace world_tests {

WorldTest::WorldTest() {
  GameConstants::resetToInitialValues();
  engine::Scene& s = scene();
  // Not active, so the manager's own start never runs; its fields and operations still work.
  auto& managers = object("Managers", nullptr, false);
  gpm_ = &managers.addComponent<GamePlayManager>();
  auto& loader = managers.addComponent<AnimationLoader>();
  gpm_->AL.reset(&loader);

  auto& hud = object("HUD");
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

void WorldTest::playing(int mode, int level) {
  GameConstants::activeMode = mode;
  GameConstants::activeLevel = level;
}

std::string WorldTest::hudText(engine::ObjectHandle GamePlayManager::*panel, std::size_t index) {
  return game::hudText(*(gpm_->*panel), index).text;
}

std::size_t WorldTest::plays(const std::string& clip) {
  return runtime().service<engine::AudioMixer>().playCount(clip);
}

}  // namespace world_tests
