#pragma once
// The names the enemies, civilians and their projectiles share with the scene: tags, the
// dinosaur's attack volume by name, and the bools of their Animators.

#include <string_view>

namespace game {

/// Enemies on foot, which missiles chase and which the route markers ignore.
inline constexpr std::string_view kEnemyTag = "Enemy";
/// Walkers of an enemy route, which the route markers count.
inline constexpr std::string_view kRouteWalkerTag = "enemy";
inline constexpr std::string_view kRouteMarkerTag = "enemyCheckPoints";
inline constexpr std::string_view kRouteFinishTag = "enemyFinish";
/// A surface missiles explode on besides enemies.
inline constexpr std::string_view kMissileStopTag = "Finish";
/// The dinosaur's attack volume, known to enemies by its name.
inline constexpr std::string_view kHitBoxName = "hitBox";

inline constexpr std::string_view kDetectedBool = "playerDetected";
inline constexpr std::string_view kCloseBool = "isClose";
inline constexpr std::string_view kDeadBool = "isDead";
inline constexpr std::string_view kCivilianRunBool = "isRun";

}  // namespace game
