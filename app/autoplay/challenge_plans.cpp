/*
 * Plays a challenge by working out afresh, on each frame of play, one point to head for and how
 * far short of it to stop. Three plans are asked in a fixed order, for an active marker, a burning
 * fire and an untouched trigger, and the first with an answer wins. As no goal is carried over to
 * the next frame, the bot moves on as soon as the scene's objects change state. playChallenge
 * alternates the bot's decision with one step of the runtime.
 */
#include "app/autoplay/challenge_plans.h"

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/button.h"
#include "game/challenges/challenge_set_up.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/stick_steering.h"
#include "game/state/game_constants.h"
#include "game/world/check_points.h"
#include "game/world/my_particle_system.h"
#include "game/world/player_trigger.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace autoplay {
namespace {

using Goal = ChallengeBot::Goal;

// Metres.
constexpr float kThroughTheGate = 0.0f;
constexpr float kCannonRange = 7.5f;  // from the dinosaur to a fire's centre
constexpr float kInsideTheTrigger = 0.0f;
constexpr float kCloseEnough = 0.4f;
// A stick this soft turns the dinosaur to face its goal without walking it off its spot.
constexpr float kTurnOnTheSpot = 0.02f;
// The dialog's button is pressed once per this many frames with the dialog up, so a press that
// leaves it open is followed by another.
constexpr int kDialogReadFrames = 30;

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Leaves out components that are switched off or sit under an inactive object, so the plans see
// only what is in play this frame.
template <typename T>
std::vector<T*> active(const engine::Scene& scene) {
  std::vector<T*> found;
  scene.forEachObject([&](engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return;
    if (T* c = o.getComponent<T>(); c != nullptr && c->isActiveAndEnabled()) found.push_back(c);
  });
  return found;
}

// --- the plans ---

/// The lap course: the marker that is on.
std::optional<Goal> lapPlan(const engine::Scene& scene) {
  // The first active marker found is the goal, whatever its distance, unlike the fires and
  // triggers below.
  for (game::CheckPoints* marker : active<game::CheckPoints>(scene)) {
    return Goal{marker->object().transform().position(), kThroughTheGate};
  }
  return std::nullopt;
}

// A fire burns while at least one of its three sizes is switched on; a size with no object set is
// skipped.
bool burns(const game::MyParticleSystem& fire) {
  for (const engine::ObjectHandle* size : {&fire.fireHigh, &fire.fireMedium, &fire.fireLow}) {
    if (*size && (*size)->activeSelf()) return true;
  }
  return false;
}

/// The fire: the nearest one that burns, to spray from the cannon's range.
std::optional<Goal> firePlan(const engine::Scene& scene, glm::vec3 from) {
  std::optional<Goal> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (game::MyParticleSystem* fire : active<game::MyParticleSystem>(scene)) {
    if (!burns(*fire)) continue;
    glm::vec3 at = fire->object().transform().position();
    float distance = glm::length(flat(at - from));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = Goal{at, kCannonRange};
    }
  }
  return best;
}

// Walking into such a trigger would lose the challenge, so it must not become a goal, however near
// it is.
bool failsTheChallenge(const game::PlayerTrigger& trigger) {
  for (const auto& binding : trigger.entered) {
    if (binding.operation == "Fail" || binding.operation == "GameOver") return true;
  }
  return false;
}

/// Errands: the nearest trigger that starts a step and has not been touched.
std::optional<Goal> errandPlan(const engine::Scene& scene, glm::vec3 from) {
  std::optional<Goal> best;
  float bestDistance = std::numeric_limits<float>::max();
  for (game::PlayerTrigger* trigger : active<game::PlayerTrigger>(scene)) {
    // A trigger already fired has to drop out here, or the bot would keep heading for it as the
    // nearest one.
    if (!trigger->once || trigger->fired || failsTheChallenge(*trigger)) continue;
    glm::vec3 at = trigger->object().transform().position();
    float distance = glm::length(flat(at - from));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = Goal{at, kInsideTheTrigger};
    }
  }
  return best;
}

}  // namespace

bool isChallengeScene(const engine::Scene& scene) {
  // The levels' own scene is never a challenge: told by its name, that spares a bot run's
  // start a look at every component of its 5,000 objects (about half a millisecond).
  if (scene.name() == "GamePlay") return false;
  return scene.findComponent<game::ChallengeSetUp>(true) != nullptr;
}

ChallengeBot::ChallengeBot(engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}

double ChallengeBot::now() const { return runtime_.clock().gameTime(); }

bool ChallengeBot::findPlayer() {
  auto* gpm = runtime_.scene().findComponent<GamePlayManager>(true);
  if (gpm == nullptr || !gpm->AL || !gpm->AL->dinosaur) return false;
  // The model may hang below the object that moves, so this climbs to the first ancestor, or the
  // model itself, that has a motor.
  engine::SceneObject* root = gpm->AL->dinosaur.get();
  while (root != nullptr && root->getComponent<engine::CharacterMotor>() == nullptr) root = root->parent();
  if (root == nullptr) return false;
  // Both handles are set only once everything is found: beforeFrame tests gpm_ alone before it
  // uses dinosaur_.
  gpm_.reset(gpm);
  dinosaur_.reset(root);
  return true;
}

void ChallengeBot::finish(Outcome outcome) {
  outcome_ = outcome;
  runtime_.service<engine::Input>().setStick(glm::vec2(0.0f));
  // A negative start means play never began, as when no player was found, and counts as 0 seconds.
  double played = startedAt_ < 0.0 ? 0.0 : now() - startedAt_;
  out_ << fmt::format("autoplay: challenge {} {} after {:.1f} s\n", runtime_.scene().name(), outcomeName(outcome),
                      played);
}

// With stick steering and a camera the direction goes in as stick input, otherwise straight to the
// motor in world axes. The strength is the length of the resulting vector, and a direction close
// to zero means stop.
void ChallengeBot::steer(glm::vec3 worldDirection, float strength) {
  glm::vec3 direction = flat(worldDirection);
  direction = glm::length(direction) > 1e-4f ? glm::normalize(direction) * strength : glm::vec3(0.0f);
  auto* steering = dinosaur_->getComponent<game::StickSteering>();
  if (steering == nullptr || !steering->camera) {
    dinosaur_->getComponent<engine::CharacterMotor>()->setMoveInput(direction);
    return;
  }
  float yaw = glm::radians(steering->camera->yaw);
  glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
  // The stick is relative to the camera, so the world direction is split along the camera's right
  // and forward. At yaw 90 forward is +x and right is -z, so a goal towards +x gives the stick (0,
  // 1), straight ahead.
  runtime_.service<engine::Input>().setStick({glm::dot(direction, right), glm::dot(direction, forward)});
}

void ChallengeBot::beforeFrame() {
  if (finished()) return;
  if (!gpm_ && !findPlayer()) {
    // The player gets the first 30 frames to appear before the run is given up.
    if (runtime_.clock().frameCount() > 30) finish(Outcome::NoLevel);
    return;
  }
  if (gpm_->adCheck) {
    finish(GameConstants::isLevelComplete ? Outcome::Completed : Outcome::Failed);
    return;
  }
  engine::SceneObject& dialog = gpm_->dialogScript->object();
  if (dialog.activeInHierarchy()) {
    steer(glm::vec3(0.0f), 0.0f);
    // The objective first, as a player reads it; then its button.
    if (++dialogFrames_ % kDialogReadFrames == 0) {
      if (auto* close = dialog.getComponentInChildren<engine::Button>()) close->press();
    }
    return;
  }
  // The clock starts at the first frame without the dialog, so the time spent reading it is not
  // counted as played.
  if (startedAt_ < 0.0) startedAt_ = now();

  const engine::Scene& scene = runtime_.scene();
  const glm::vec3 at = dinosaur_->transform().position();
  // The order matters: a fire is looked for only with no marker on, and a trigger only with no
  // fire burning.
  std::optional<Goal> goal = lapPlan(scene);
  if (!goal) goal = firePlan(scene, at);
  if (!goal) goal = errandPlan(scene, at);
  if (!goal) {
    steer(glm::vec3(0.0f), 0.0f);  // the sequence plays itself out
    return;
  }
  glm::vec3 toGoal = flat(goal->point - at);
  float distance = glm::length(toGoal);
  // For a fire the bot walks while farther than 7.5 + 0.4 = 7.9 m, so at 8.2 m it comes closer and
  // at 7.8 m it only turns to face the flames. A goal with no stand-off is walked into at full
  // stick, since stopping 0.4 m short might not touch it.
  if (distance > goal->standOff + kCloseEnough || goal->standOff == 0.0f) {
    steer(toGoal, 1.0f);
  } else {
    steer(toGoal, kTurnOnTheSpot);
  }
}

Outcome playChallenge(engine::Runtime& runtime, std::ostream& out, double maxSeconds, float frameSeconds) {
  ChallengeBot bot(runtime, out);
  double until = runtime.clock().gameTime() + maxSeconds;
  // Game time may stand still, so frames are limited too: 60 s at 0.5 s a frame allows 2 * 60 /
  // 0.5 + 600 = 840. The lower bound on the frame length keeps a zero from dividing.
  auto framesLeft = static_cast<long long>(2.0 * maxSeconds / std::max(frameSeconds, 1e-3f)) + 600;
  while (!bot.finished() && runtime.clock().gameTime() < until && !runtime.quitRequested() && framesLeft-- > 0) {
    bot.beforeFrame();
    runtime.step(frameSeconds);
  }
  if (!bot.finished())
    out << fmt::format("autoplay: stopped after {:.1f} s, the challenge still running\n", maxSeconds);
  return bot.outcome();
}

}  // namespace autoplay
