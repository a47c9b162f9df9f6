#pragma once
// A player that plays the current level to its end with the inputs a person has: it closes
// the objective dialog with its button, walks the dinosaur with the move stick (or, where
// the dinosaur has no stick steering, the character motor's move input that the stick
// would give) and presses the attack button. It never moves anything itself and never
// writes the game's state; it reads the scene as a player reads the screen.
//
// From the level's completion rule it picks, among the targets still needed, the one it can
// reach soonest: it walks up to a building, waits in the road for a car to halt before it,
// waits on the pier for a boat to pass, runs down an animal. It keeps out of water (its map
// has no footing there) and presses attack when the attack volume, live after the
// dinosaur's wind-up, will overlap a needed target, and never when the swing would spoil a
// rule that counts exactly by destroying one more than the rule asks for.
//
// A full-screen ad that comes up is closed with its close button, once it shows.
//
// It prints one line for every target counted and one for the result.

#include "app/autoplay/level_targets.h"
#include "app/autoplay/walk_map.h"
#include "engine/core/runtime.h"

#include <map>
#include <memory>
#include <ostream>
#include <string>

class GamePlayManager;

namespace engine {
class BoxCollider;
class Button;
class CharacterMotor;
}  // namespace engine

namespace autoplay {

enum class Outcome { Playing, Completed, Failed, NoLevel };
std::string_view outcomeName(Outcome outcome);

class AutoplayBot {
 public:
  AutoplayBot(engine::Runtime& runtime, std::ostream& out);
  ~AutoplayBot();

  /// Looks at the game and gives this frame's input; call it before each frame.
  void beforeFrame();
  Outcome outcome() const { return outcome_; }
  bool finished() const { return outcome_ != Outcome::Playing; }
  /// Game seconds from the first frame of play to the end of the level.
  double playedSeconds() const;

 private:
  struct Plan {
    engine::ObjectHandle target;
    glm::vec3 goal{0.0f};
    /// Game time at which the target will be where the goal reaches it.
    double meetAt = 0.0;
    std::vector<glm::vec3> corners;
    std::size_t nextCorner = 0;
  };
  struct Approach {
    double seconds;
    glm::vec3 goal;
    double meetAt;
  };

  bool findPlayer();
  void finish(Outcome outcome);
  void reportCounts();
  bool levelIsOver();
  /// Picks the target to go for among the frame's `targets` (the scene as it is now).
  void choosePlan(const LevelTargets& targets);
  /// The soonest way to strike `target`, if one is sooner than `soonerThan` seconds.
  std::optional<Approach> approach(const Target& target, double soonerThan) const;
  bool isBanned(glm::vec3 spot) const;
  bool tryAttack(const LevelTargets& targets, const std::vector<Need>& needs);
  void walkPlan(const LevelTargets& targets);
  void steer(glm::vec3 worldDirection, float strength);
  void faceTowards(glm::vec3 point);
  OrientedBox attackBox() const;
  double now() const;
  glm::vec3 position() const;
  float reach() const;
  float windUp() const;

  engine::Runtime& runtime_;
  std::ostream& out_;
  engine::Handle<GamePlayManager> gpm_;
  engine::ObjectHandle dinosaur_;
  engine::Handle<engine::CharacterMotor> motor_;
  engine::Handle<engine::BoxCollider> attackVolume_;
  engine::Handle<engine::Button> attackButton_;
  bool hasStickSteering_ = false;
  std::unique_ptr<WalkMap> map_;
  LevelTargets targets_;  // read afresh each frame of play
  Plan plan_;
  std::map<const engine::SceneObject*, double> giveUpUntil_;
  /// Places waited at in vain (the target never came by, or halted for the dinosaur there).
  struct Banned {
    glm::vec3 spot;
    double until;
  };
  std::vector<Banned> banned_;
  glm::vec3 waitingAt_{1e9f};
  double waitingFor_ = 0.0;  // the meeting expected when the wait at waitingAt_ began
  std::map<TargetKind, int> counted_;
  Outcome outcome_ = Outcome::Playing;
  int mode_ = 0, level_ = 0;
  double startedAt_ = -1.0, endedAt_ = -1.0;
  double nextChoice_ = 0.0, attackOverAt_ = 0.0;
  glm::vec3 progressFrom_{0.0f};
  double progressSince_ = 0.0;
  std::uint64_t lastWalkFrame_ = 0;
  int dialogPresses_ = 0;
};

/// Plays the current gameplay level to its end, or for at most `maxSeconds` of game time,
/// stepping frames of `frameSeconds`; prints its lines to `out`.
Outcome playLevel(engine::Runtime& runtime, std::ostream& out, double maxSeconds, float frameSeconds = 1.0f / 60.0f);

}  // namespace autoplay
