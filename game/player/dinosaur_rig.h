#pragma once
// The dinosaur's animation contract, in one place. Each dinosaur carries an animated model:
// the object with its Animator and an AnimationLoader. On that model
//   - the Animator's bool "isRun" runs (true) or stands (false), set by AnimationLoader;
//   - the bool "isAttack" plays the attack, set by GamePlayManager::attack and cleared when
//     the attack volume goes off again;
//   - the first child, tagged "Hit", is the attack volume: the only collider that damages
//     buildings, vehicles and animals. It is live for 0.4 s per attack, 1 s after the press
//     for dinosaurs 1 and 3 and at once for the others;
//   - a solid BoxCollider is the dinosaur's body, which action zones switch off and on;
//   - the body colliders carry the tag "Player", which zones, props and vehicles test for.
// Walking and turning are the character motor's, under the player's move input; nothing of
// the game's own code moves the dinosaur.

#include "engine/core/scene_object.h"

#include <string_view>

namespace game {

inline constexpr std::string_view kRunFlag = "isRun";
inline constexpr std::string_view kAttackFlag = "isAttack";
inline constexpr std::string_view kAttackVolumeTag = "Hit";
inline constexpr std::string_view kPlayerTag = "Player";

/// The attack volume of an animated model: its first child. Null when it has no children.
inline engine::SceneObject* attackVolumeOf(const engine::SceneObject& animatedModel) { return animatedModel.child(0); }

/// Seconds from the attack press to the attack volume going live, for dinosaur `character`.
inline float attackWindUpSeconds(int character) { return character == 1 || character == 3 ? 1.0f : 0.0f; }

}  // namespace game
