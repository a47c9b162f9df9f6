#pragma once
// A melee enemy on foot (tag "Enemy"): 100 health points, its own health bar, a vision
// scanner (PlayerDetect) that wakes it up, a punch volume it switches on for one second per
// punch, and a death that removes it five seconds later.
//
// Its own object carries the tag, a NavigationAgent, a PhysicsBody and an Animator with the
// bools "playerDetected" (aware of the dinosaur), "isClose" (within 18 units) and "isDead".
//
//   unaware (scanner sweeping) -> aware (scanner off; "isClose" kept every frame)
//     -> dead (agent off, body kinematic) -> removed 5 s after death.
//
// Every contact with the object named "hitBox" (the dinosaur's attack volume) takes 10 health
// points and wakes the enemy, also after death; a missile's Damage takes health and nothing
// else. Every contact with the dinosaur's body starts a punch one second later. How the enemy
// walks to the dinosaur is the scene's (EnemyChase); `distance` is written by the scene too.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/ui/slider.h"

#include <string>

class GamePlayManager;

namespace game {

class EnemyAI : public engine::Component {
 public:
  engine::Handle<GamePlayManager> gpm;  ///< held for the scene; the enemy itself never uses it
  int currentHealth = 100;
  /// The child carrying the vision scanner; switched off once the enemy is aware.
  engine::ObjectHandle playerDetect;
  /// Compared with 18 to decide "isClose"; set by the scene, never changed here.
  float distance = 0.0f;
  bool playerDetected = false;
  bool isDead = false;
  /// The enemy's own bar; set to `currentHealth` after each hit.
  engine::Handle<engine::Slider> enemyHealthbar;
  /// The punch volume; its BoxCollider is enabled only during a punch.
  engine::ObjectHandle rightPunch;
  engine::Handle<engine::AudioSource> attackSound;
  engine::Handle<engine::AudioSource> deathSound;

  void onFrame() override;
  void onTriggerEntered(engine::Collider& other) override;

  /// Sets the bool `boolName` of the enemy's own Animator.
  void changeAnimatorBool(std::string boolName, bool state);
  /// Takes `damageAmount` health points: no sound, no waking up.
  void Damage(int damageAmount);
  /// The punch volume goes live, and off again a second later.
  void leftPunchCollider();
  void rightPunchCollider();
  /// Removes the enemy's object.
  void destroyBody();

  /// The trigger-enter rules, for the object whose collider began to overlap the enemy.
  void touchedBy(engine::SceneObject& other);

 private:
  void die();
  void setPunchLive(bool live);
};

}  // namespace game
