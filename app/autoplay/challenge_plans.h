#pragma once
// The bot's plans for the challenge scenes (a scene with a ChallengeSetUp), apart from the
// City and Jungle logic: it closes every objective box, walks the dinosaur with the move
// stick and presses nothing else. One small plan per challenge picks where to go next:
//   the lap course  through the marker that is on, over and over
//   the fire        up to the fire that burns, to stand in the cannon's range facing it
//   errands         (the garbage run) into the next trigger that starts a step of the
//                   sequence, leaving alone those that fail it; then it waits
// It prints one line for the result, like the level bot.

#include "app/autoplay/autoplay_bot.h"

#include <optional>

namespace autoplay {

/// A challenge scene: one the challenge bot plays.
bool isChallengeScene(const engine::Scene& scene);

class ChallengeBot {
 public:
  ChallengeBot(engine::Runtime& runtime, std::ostream& out);

  void beforeFrame();
  Outcome outcome() const { return outcome_; }
  bool finished() const { return outcome_ != Outcome::Playing; }

  /// Where a plan sends the dinosaur: a point, and how near it should stand, facing it.
  struct Goal {
    glm::vec3 point;
    float standOff;
  };

 private:
  bool findPlayer();
  void finish(Outcome outcome);
  void steer(glm::vec3 worldDirection, float strength);
  double now() const;

  engine::Runtime& runtime_;
  std::ostream& out_;
  engine::Handle<GamePlayManager> gpm_;
  engine::ObjectHandle dinosaur_;
  Outcome outcome_ = Outcome::Playing;
  double startedAt_ = -1.0;
  int dialogFrames_ = 0;
};

/// Plays the challenge scene that is up to its end, or for at most `maxSeconds` of game time.
Outcome playChallenge(engine::Runtime& runtime, std::ostream& out, double maxSeconds, float frameSeconds);

}  // namespace autoplay
