#pragma once
// A small battlefield built in code for the enemy tests: a gameplay manager that is not
// started (its health bar and fail operation work), a floor, the dinosaur's body ("Player")
// with its attack volume ("hitBox", tag "Hit", off), and helpers that build enemies, walls and
// crates in a line or two each. Everything meets through the real physics.

#include "tests/support/test_game.h"

#include "engine/core/scene.h"
#include "game/gameplay/game_play_manager.h"

#include <glm/glm.hpp>

#include <string>

namespace game {
class EnemyAI;
}

namespace enemy_tests {

class EnemyTest : public testing_support::TestGame {
 protected:
  EnemyTest();
  ~EnemyTest() override;

  GamePlayManager& gpm() { return *gpm_; }
  float health() const;
  engine::SceneObject& dinosaur() { return *dinosaur_; }
  engine::SceneObject& hitBox() { return *hitBox_; }
  /// One strike: the attack volume on for a few frames, then off.
  void strike();

  /// A melee enemy (tag "Enemy") standing at `at`, facing +Z, on a kinematic body.
  game::EnemyAI& enemy(glm::vec3 at, const std::string& name = "Soldier");
  /// A static box `size` wide centred at `at`.
  engine::SceneObject& wall(glm::vec3 at, glm::vec3 size, const std::string& tag = "Untagged");
  /// A loose 1 m crate with a dynamic body at `at`.
  engine::SceneObject& crate(glm::vec3 at);

 private:
  GamePlayManager* gpm_ = nullptr;
  engine::SceneObject* dinosaur_ = nullptr;
  engine::SceneObject* hitBox_ = nullptr;
  int made_ = 0;
};

}  // namespace enemy_tests
