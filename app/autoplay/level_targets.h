#pragma once
// What the current level asks of the bot, read the way a player reads the HUD and the map:
// which kinds of target its completion rule still needs and how many more of those it counts
// exactly, and where the targets are and where they are going. A level without a rule to
// count towards is won by walking out through its way out (an "End" trigger), if it has one.

#include "app/autoplay/oriented_box.h"
#include "engine/core/scene.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class PathFollower;
}  // namespace engine

namespace game {
class CameraShake;
class DestinationPoint;
class Traffic;
}  // namespace game

namespace autoplay {

enum class TargetKind { Building, Car, Boat, Tank, Animal, Exit, Terrorist, Civilian };
constexpr std::size_t kTargetKinds = 8;
std::string_view kindName(TargetKind kind);

/// One kind the level's rule still needs.
struct Need {
  TargetKind kind;
  int count;     ///< the counter now
  int target;    ///< what the rule wants
  bool exactly;  ///< the rule wants exactly `target`: one more than that spoils the level
  int remaining() const { return target - count; }
};

/// Something the attack can destroy, as it stands.
struct Target {
  TargetKind kind;
  engine::SceneObject* object = nullptr;
  game::CameraShake* building = nullptr;
  game::DestinationPoint* mover = nullptr;
  /// Its solid body now.
  OrientedBox body;
  /// A mover's path follower and traffic rule, when it has them.
  engine::PathFollower* follower = nullptr;
  game::Traffic* traffic = nullptr;
  /// Where its body will be in `seconds`, following its path (turning with the path where it
  /// faces along it). One halted on its path is taken to drive on as soon as it may: 5 s
  /// after the dinosaur has left it.
  OrientedBox bodyIn(float seconds) const;
  /// A ball sure to hold bodyIn(s) for every `s` from `from` to `to` seconds, found without
  /// turning the body along its path: one point on the path, at most.
  Ball ballWithin(float from, float to) const;
  Ball ballIn(float seconds) const { return ballWithin(seconds, seconds); }
  /// On its way along a path now.
  bool moving() const;
  /// On a path, moving or halted (not wrecked, not dead, not at the end of it).
  bool onPath() const;
  /// A vehicle halted because the dinosaur came into the space ahead of it: it drives on
  /// only once the dinosaur has left.
  bool haltedForDinosaur() const;
  /// The next attack on it would raise a level counter (a worn-out building falls).
  bool countsNow() const;

 private:
  /// How far along its path bodyIn() puts the body in `seconds`; none where it stays as it is.
  std::optional<float> distanceAlongIn(float seconds) const;
};

class LevelTargets {
 public:
  /// Every condition of the rule of the level in GameConstants, met or not; for a level
  /// without a rule, the way out.
  static std::vector<Need> needs();

  /// Everything of the needed kinds that could still count, and everything else the attack
  /// might hit, in the scene as it is now. The objects that could be targets at all are
  /// looked for once per layout of the scene (TargetCandidates), so this is cheap each frame.
  explicit LevelTargets(engine::Scene& scene) { refresh(scene); }
  LevelTargets() = default;
  /// Reads them again, as the constructor does. A caller that looks every frame keeps one
  /// LevelTargets and refreshes it, so the list's memory is the same from frame to frame.
  void refresh(engine::Scene& scene);
  const std::vector<Target>& all() const { return all_; }
  /// The targets worth walking to: of a kind the rule still needs, able to count.
  std::vector<const Target*> wanted(const std::vector<Need>& needs) const;
  /// One target of all(): whether wanted() lists it.
  static bool isWanted(const Target& target, const std::vector<Need>& needs);

 private:
  std::vector<Target> all_;
};

}  // namespace autoplay
