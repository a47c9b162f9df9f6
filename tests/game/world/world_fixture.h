#pragma once
// A small level built in code for the world tests: a gameplay manager that is not started
// (so it touches nothing by itself) with the HUD panels, fail panel, listener and timer its
// operations use, and a dinosaur whose animated model carries the attack volume and a solid
// box. Targets are built next to it in a line or two each.

#include "tests/support/test_game.h"

#include "engine/core/scene.h"
#include "game/gameplay/game_play_manager.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>

namespace engine {
class CharacterMotor;
}

namespace world_tests {

class WorldTest : public testing_support::TestGame {
 protected:
  WorldTest();

  /// Plays `level` of `mode` as far as the counters and HUD texts are concerned.
  void playing(int mode, int level);

  /// Puts the dinosaur on its feet at `at`, on a floor at y = 0, walking under physics on a
  /// character motor (a 2 t body, as in the game) that stands still until told to move.
  engine::CharacterMotor& walker(glm::vec3 at);
  /// Walks the dinosaur along `direction` until `done` or `seconds` have passed.
  void walk(glm::vec3 direction, double seconds, const std::function<bool()>& done = {});

  GamePlayManager& gpm() { return *gpm_; }
  engine::SceneObject& dinosaurBody() { return *body_; }
  engine::SceneObject& attackVolume() { return *attack_; }
  engine::SceneObject& animatedModel() { return *model_; }
  /// The first text of a HUD panel (the animal panel: `index` 1 for the count).
  std::string hudText(engine::ObjectHandle GamePlayManager::*panel, std::size_t index = 0);
  /// Sounds of `clip` played so far.
  std::size_t plays(const std::string& clip);

 private:
  GamePlayManager* gpm_ = nullptr;
  engine::SceneObject* body_ = nullptr;
  engine::SceneObject* model_ = nullptr;
  engine::SceneObject* attack_ = nullptr;
};

}  // namespace world_tests
