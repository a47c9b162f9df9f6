#include "app/autoplay/autoplay_bot.h"

#include "app/autoplay/challenge_plans.h"
#include "engine/ads/local_ad_service.h"

#include "engine/camera/camera_rig.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_motor.h"
#include "engine/ui/button.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/player/dinosaur_rig.h"
#include "game/player/stick_steering.h"
#include "game/state/game_constants.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>

namespace autoplay {
namespace {

// Seconds of game time.
constexpr double kChoiceInterval = 1.0;        // how often the bot looks again for the best target
constexpr double kGiveUpSeconds = 8.0;         // a target it found no way to is left alone this long
constexpr double kStuckSeconds = 1.5;          // walking without getting anywhere for this long
constexpr double kMissedMeetingSeconds = 3.0;  // waiting this long past the meeting: it went by
constexpr double kBanSeconds = 30.0;           // how long a place waited at in vain is avoided
constexpr float kBannedRadius = 4.0f;
constexpr float kLookAheadSeconds = 45.0f;  // how far ahead it predicts a moving target
constexpr float kPredictionStep = 0.5f;
constexpr float kAttackWindow[] = {0.05f, 0.2f, 0.35f};  // into the attack volume's 0.4 s
static_assert(std::is_sorted(std::begin(kAttackWindow), std::end(kAttackWindow)));
constexpr double kAttackSettleSeconds = 0.45;  // after the volume went live
// Metres.
constexpr float kArrived = 0.6f;
constexpr float kMapHalfExtent = 200.0f;
constexpr float kClearanceMargin = 0.2f;
constexpr float kReachMargin = 0.35f;
constexpr int kSamplesRound = 16;
// Left between two balls, or between a bound and what it bounds, before a test is skipped on
// their account: far more than float rounding in the exact tests can move.
constexpr float kRoundingGap = 0.05f;
// Degrees.
constexpr float kFacedEnough = 12.0f;

float yawOf(glm::vec3 direction) { return std::atan2(direction.x, direction.z); }

glm::vec3 flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

std::string_view outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Playing: return "playing";
    case Outcome::Completed: return "complete";
    case Outcome::Failed: return "failed";
    case Outcome::NoLevel: return "no level to play";
  }
  return "";
}

AutoplayBot::AutoplayBot(engine::Runtime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}
AutoplayBot::~AutoplayBot() = default;

double AutoplayBot::now() const { return runtime_.clock().gameTime(); }
glm::vec3 AutoplayBot::position() const { return dinosaur_->transform().position(); }
float AutoplayBot::windUp() const { return game::attackWindUpSeconds(GameConstants::activeCharacter); }

double AutoplayBot::playedSeconds() const {
  if (startedAt_ < 0.0) return 0.0;
  return (endedAt_ >= 0.0 ? endedAt_ : now()) - startedAt_;
}

// The player: the gameplay manager's animated model, the dinosaur walking it, its attack
// volume and the attack button.
bool AutoplayBot::findPlayer() {
  auto* gpm = runtime_.scene().findComponent<GamePlayManager>(true);
  if (gpm == nullptr || !gpm->AL || !gpm->AL->dinosaur || !gpm->attackBtn) return false;
  engine::SceneObject* model = gpm->AL->dinosaur.get();
  engine::SceneObject* root = model;
  while (root != nullptr && root->getComponent<engine::CharacterMotor>() == nullptr) root = root->parent();
  engine::SceneObject* volume = game::attackVolumeOf(*model);
  if (root == nullptr || volume == nullptr || volume->getComponent<engine::BoxCollider>() == nullptr) return false;
  gpm_.reset(gpm);
  dinosaur_.reset(root);
  motor_.reset(root->getComponent<engine::CharacterMotor>());
  attackVolume_.reset(volume->getComponent<engine::BoxCollider>());
  attackButton_.reset(gpm->attackBtn->getComponent<engine::Button>());
  hasStickSteering_ = root->getComponent<game::StickSteering>() != nullptr;
  return static_cast<bool>(attackButton_);
}

void AutoplayBot::finish(Outcome outcome) {
  outcome_ = outcome;
  endedAt_ = now();
  runtime_.service<engine::Input>().setStick(glm::vec2(0.0f));
  if (motor_) motor_->stop();
  if (outcome == Outcome::NoLevel) {
    out_ << "autoplay: " << outcomeName(outcome) << "\n";
    return;
  }
  out_ << fmt::format("autoplay: {} level {} {} after {:.1f} s\n", mode_ == 2 ? "Jungle" : "City", level_,
                      outcomeName(outcome), playedSeconds());
}

bool AutoplayBot::levelIsOver() {
  if (!gpm_ || !gpm_->adCheck) return false;
  finish(GameConstants::isLevelComplete ? Outcome::Completed : Outcome::Failed);
  return true;
}

void AutoplayBot::reportCounts() {
  for (const Need& need : LevelTargets::needs()) {
    int& seen = counted_[need.kind];
    for (; seen < need.count; ++seen) {
      out_ << fmt::format("autoplay: {} counted, {} / {} at {:.1f} s\n", kindName(need.kind), seen + 1, need.target,
                          playedSeconds());
    }
  }
}

void AutoplayBot::beforeFrame() {
  if (finished()) return;
  // A full-screen ad covers the game: the bot lets go of the stick and closes the ad with
  // its close button once it shows (a rewarded ad counts down first), as a player would.
  if (auto* ads = engine::localAdServiceOf(runtime_); ads != nullptr && ads->shown()) {
    ads->pressCloseButton();
    if (gpm_ && motor_) steer(glm::vec3(0.0f), 0.0f);
    return;
  }
  if (!gpm_ && !findPlayer()) {
    if (runtime_.clock().frameCount() > 30 && runtime_.scene().findComponent<GamePlayManager>(true) == nullptr) {
      finish(Outcome::NoLevel);
    }
    return;
  }
  if (levelIsOver()) return;
  engine::SceneObject& dialog = gpm_->dialogScript->object();
  if (dialog.activeInHierarchy()) {
    // The objective first, as a player reads it; then its button, as a player taps it.
    if (++dialogPresses_ % 30 == 0) {
      if (auto* close = dialog.getComponentInChildren<engine::Button>()) close->press();
    }
    return;
  }
  if (startedAt_ < 0.0) {
    startedAt_ = now();
    mode_ = GameConstants::activeMode;
    level_ = GameConstants::activeLevel;
    float radius = motor_->radius * std::abs(dinosaur_->transform().lossyScale().x);
    map_ =
        std::make_unique<WalkMap>(runtime_.scene(), *dinosaur_, position(), kMapHalfExtent, radius + kClearanceMargin);
    for (const Need& need : LevelTargets::needs()) counted_[need.kind] = need.count;
    progressFrom_ = position();
    progressSince_ = now();
  }
  reportCounts();
  if (gpm_->oneTimeCheck) {  // the level's end is decided: wait for it
    steer(glm::vec3(0.0f), 0.0f);
    return;
  }
  if (now() < attackOverAt_) {
    steer(glm::vec3(0.0f), 0.0f);
    return;
  }
  targets_.refresh(runtime_.scene());
  const LevelTargets& targets = targets_;
  std::vector<Need> needs = LevelTargets::needs();
  if (tryAttack(targets, needs)) return;
  bool lost = !plan_.target || std::none_of(targets.all().begin(), targets.all().end(),
                                            [&](const Target& t) { return t.object == plan_.target.get(); });
  if (now() >= nextChoice_ || lost) choosePlan(targets);
  walkPlan(targets);
}

OrientedBox AutoplayBot::attackBox() const { return worldBox(*attackVolume_); }

// From the dinosaur's centre to the far face of its attack volume, along its facing.
float AutoplayBot::reach() const {
  OrientedBox box = attackBox();
  glm::vec3 forward = flat(dinosaur_->transform().forward());
  forward = glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
  glm::mat3 axes = glm::mat3_cast(box.rotation);
  float extent = 0.0f;
  for (int i = 0; i < 3; ++i) extent += std::abs(glm::dot(axes[i], forward)) * box.halfSize[i];
  return glm::dot(flat(box.center - position()), forward) + extent;
}

// Presses attack when the volume, live after the wind-up for 0.4 s, will overlap a target
// the level needs, unless it would also take a rule counted exactly past its number.
bool AutoplayBot::tryAttack(const LevelTargets& targets, const std::vector<Need>& needs) {
  if (!attackButton_->acceptsPress()) return false;
  OrientedBox strike = attackBox();
  const Ball strikeBall = boundingBall(strike);
  const float windowFrom = windUp() + kAttackWindow[0];
  const float windowTo = windUp() + kAttackWindow[std::size(kAttackWindow) - 1];
  bool useful = false;
  std::array<int, kTargetKinds> counting{};
  for (const Target& t : targets.all()) {
    // The strike box and the target's body lie within their balls: balls apart for the whole
    // window leave no moment of it at which the boxes could overlap. Nearly every target is
    // this far off; only the few left are predicted and tested box against box.
    if (apart(strikeBall, t.ballWithin(windowFrom, windowTo), kRoundingGap)) continue;
    bool hit = std::any_of(std::begin(kAttackWindow), std::end(kAttackWindow),
                           [&](float into) { return overlaps(strike, t.bodyIn(windUp() + into)); });
    if (!hit) continue;
    useful = useful || (t.kind != TargetKind::Exit && LevelTargets::isWanted(t, needs));
    if (t.countsNow()) counting[static_cast<std::size_t>(t.kind)] += 1;
  }
  for (const Need& need : needs) {
    if (need.exactly && counting[static_cast<std::size_t>(need.kind)] > need.remaining()) return false;
  }
  if (!useful) return false;
  steer(glm::vec3(0.0f), 0.0f);
  attackButton_->press();
  attackOverAt_ = now() + windUp() + kAttackSettleSeconds;
  return true;
}

// Where to stand to strike `target`, and how soon: for a target that stands still, the
// nearest footing within reach of it; for one on the move, the first place along its way
// that the dinosaur can get to before it does.
//
// Every footing stands within the farther stand-off of the body, so no nearer to the dinosaur
// than the body's ball less that: a way is passed over unpredicted where that nearest
// possible footing is already too far.
std::optional<AutoplayBot::Approach> AutoplayBot::approach(const Target& target, double soonerThan) const {
  const float range = reach() - kReachMargin;
  const float speed = std::max(motor_->speed, 0.1f);
  const glm::vec3 me = position();
  auto footing = [&](const OrientedBox& body, float maxTravel) -> std::optional<glm::vec3> {
    std::optional<glm::vec3> best;
    float bestTravel = maxTravel;
    for (int i = 0; i < kSamplesRound; ++i) {
      float angle = glm::two_pi<float>() * i / kSamplesRound;
      glm::vec3 dir(std::sin(angle), 0.0f, std::cos(angle));
      glm::vec3 edge = body.closestPoint(body.center + dir * 100.0f);
      for (float away : {range * 0.55f, range * 0.85f}) {
        glm::vec3 spot(edge.x + dir.x * away, me.y, edge.z + dir.z * away);
        // A spot must be all of nearer than the best so far, walkable, in range and not banned:
        // the cheap test first, which picks the same spot.
        float travel = glm::length(flat(spot - me));
        if (travel >= bestTravel) continue;
        if (!map_->walkable(spot) || groundDistance(body, spot) > range || isBanned(spot)) continue;
        best = spot, bestTravel = travel;
      }
    }
    return best;
  };
  if (target.kind == TargetKind::Exit) {  // walked into, not struck
    auto spot = map_->nearestWalkable(target.body.center, 3.0f);
    if (!spot) return std::nullopt;
    return Approach{glm::length(flat(*spot - me)) / speed, *spot, now()};
  }
  const float farthestStandOff = std::abs(range) * 0.85f;
  auto nearestFooting = [&](const Ball& ball) {
    return glm::length(flat(ball.centre - me)) - ball.radius - farthestStandOff - kRoundingGap;
  };
  if (!target.moving()) {
    // Off any path, its way is the walk to its nearest footing, or none: no sooner than the
    // nearest possible footing.
    if (!target.onPath() && nearestFooting(boundingBall(target.body)) / speed >= soonerThan) return std::nullopt;
    if (auto spot = footing(target.body, 1e9f)) return Approach{glm::length(flat(*spot - me)) / speed, *spot, now()};
    if (!target.onPath()) return std::nullopt;  // halted out of reach: wait for it along its way
  }
  for (float t = 0.0f; t <= kLookAheadSeconds; t += kPredictionStep) {
    if (t >= soonerThan) break;  // a meeting this late is of no use to the caller
    float canTravel = (t - windUp() - 0.4f) * speed / 1.25f;
    if (canTravel <= 0.0f) continue;
    if (nearestFooting(target.ballIn(t)) >= canTravel) continue;  // no footing it can get to in time
    if (auto spot = footing(target.bodyIn(t), canTravel)) return Approach{t, *spot, now() + t};
  }
  return std::nullopt;
}

bool AutoplayBot::isBanned(glm::vec3 spot) const {
  return std::any_of(banned_.begin(), banned_.end(), [&](const Banned& b) {
    return b.until > now() && glm::length(flat(b.spot - spot)) < kBannedRadius;
  });
}

void AutoplayBot::choosePlan(const LevelTargets& targets) {
  nextChoice_ = now() + kChoiceInterval;
  std::vector<const Target*> wanted = targets.wanted(LevelTargets::needs());
  const Target* best = nullptr;
  std::optional<Approach> bestWay;
  for (const Target* t : wanted) {
    auto given = giveUpUntil_.find(t->object);
    if (given != giveUpUntil_.end() && given->second > now()) continue;
    auto way = approach(*t, bestWay ? bestWay->seconds : std::numeric_limits<double>::infinity());
    if (way && (!bestWay || way->seconds < bestWay->seconds)) best = t, bestWay = way;
  }
  if (best == nullptr) {
    plan_ = Plan{};
    // Everything left was given up on or waited for in vain not long ago. Standing about
    // wins nothing: forget those verdicts and look again at the next choice.
    if (!wanted.empty()) {
      giveUpUntil_.clear();
      banned_.clear();
    }
    return;
  }
  bool sameWay = plan_.target.get() == best->object && glm::length(flat(plan_.goal - bestWay->goal)) < 1.5f &&
                 plan_.nextCorner < plan_.corners.size();
  if (sameWay) {
    plan_.meetAt = bestWay->meetAt;
    return;
  }
  auto corners = map_->path(position(), bestWay->goal);
  if (!corners) {
    giveUpUntil_[best->object] = now() + kGiveUpSeconds;
    plan_ = Plan{};
    nextChoice_ = now();  // try the next best at the next frame
    return;
  }
  plan_ = Plan{engine::ObjectHandle(best->object), bestWay->goal, bestWay->meetAt, std::move(*corners), 0};
}

void AutoplayBot::walkPlan(const LevelTargets& targets) {
  const Target* target = nullptr;
  for (const Target& t : targets.all()) {
    if (t.object == plan_.target.get()) target = &t;
  }
  if (target == nullptr) {
    steer(glm::vec3(0.0f), 0.0f);
    return;
  }
  glm::vec3 here = position();
  while (plan_.nextCorner < plan_.corners.size() &&
         glm::length(flat(plan_.corners[plan_.nextCorner] - here)) < kArrived) {
    ++plan_.nextCorner;
  }
  if (plan_.nextCorner >= plan_.corners.size()) {
    // At the spot: face where the target will be when the strike lands, and wait for it.
    float untilMeeting = std::max(0.0f, static_cast<float>(plan_.meetAt - now()));
    float aimAt = std::max(untilMeeting, windUp() + 0.2f);
    faceTowards(target->bodyIn(aimAt).center);
    if (glm::length(flat(waitingAt_ - plan_.goal)) > 1.5f) {
      waitingAt_ = plan_.goal;
      waitingFor_ = plan_.meetAt;
    } else if (now() > waitingFor_ + kMissedMeetingSeconds ||
               (target->haltedForDinosaur() && groundDistance(target->body, here) > reach())) {
      // It never came within reach here, or it halted for the dinosaur short of it and will
      // not come on while the dinosaur stands here: wait somewhere else, or for another target.
      banned_.push_back({plan_.goal, now() + kBanSeconds});
      waitingAt_ = glm::vec3(1e9f);
      plan_ = Plan{};
      nextChoice_ = now();
    }
    progressFrom_ = here;
    progressSince_ = now();
    return;
  }
  steer(plan_.corners[plan_.nextCorner] - here, 1.0f);
  // Only time spent walking counts towards being stuck: a walk that starts after a wait,
  // a swing or a new choice starts its watch afresh.
  bool walkedLastFrame = lastWalkFrame_ + 1 == runtime_.clock().frameCount();
  lastWalkFrame_ = runtime_.clock().frameCount();
  if (!walkedLastFrame || glm::length(flat(here - progressFrom_)) > 0.5f) {
    progressFrom_ = here;
    progressSince_ = now();
  } else if (now() - progressSince_ > kStuckSeconds) {
    // Something not on the map (a vehicle, an animal) is in the way: look again.
    progressSince_ = now();
    auto corners = map_->path(here, plan_.goal);
    if (corners) {
      plan_.corners = std::move(*corners);
      plan_.nextCorner = 0;
    }
    giveUpUntil_[plan_.target.get()] = now() + 2.0;
    nextChoice_ = now();
  }
}

void AutoplayBot::faceTowards(glm::vec3 point) {
  glm::vec3 want = flat(point - position());
  glm::vec3 facing = flat(dinosaur_->transform().forward());
  if (glm::length(want) < 1e-3f || glm::length(facing) < 1e-3f) {
    steer(glm::vec3(0.0f), 0.0f);
    return;
  }
  float turn = std::remainder(yawOf(want) - yawOf(facing), glm::two_pi<float>());
  if (std::abs(glm::degrees(turn)) < kFacedEnough) {
    steer(glm::vec3(0.0f), 0.0f);
  } else {
    steer(want, 0.05f);  // a touch of the stick: the dinosaur turns on the spot
  }
}

// The stick a player would hold to walk along `worldDirection`, read against the camera.
void AutoplayBot::steer(glm::vec3 worldDirection, float strength) {
  glm::vec3 direction = flat(worldDirection);
  if (glm::length(direction) > 1e-4f)
    direction = glm::normalize(direction) * strength;
  else
    direction = glm::vec3(0.0f);
  if (!hasStickSteering_) {
    motor_->setMoveInput(direction);
    return;
  }
  auto* steering = dinosaur_->getComponent<game::StickSteering>();
  float yaw = steering != nullptr && steering->camera ? glm::radians(steering->camera->yaw) : 0.0f;
  glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
  glm::vec3 right(std::cos(yaw), 0.0f, -std::sin(yaw));
  runtime_.service<engine::Input>().setStick({glm::dot(direction, right), glm::dot(direction, forward)});
}

Outcome playLevel(engine::Runtime& runtime, std::ostream& out, double maxSeconds, float frameSeconds) {
  if (isChallengeScene(runtime.scene())) return playChallenge(runtime, out, maxSeconds, frameSeconds);
  AutoplayBot bot(runtime, out);
  double until = runtime.clock().gameTime() + maxSeconds;
  // Frames too, so a game left paused (no game time passing) cannot hold the bot for ever.
  auto framesLeft = static_cast<long long>(2.0 * maxSeconds / std::max(frameSeconds, 1e-3f)) + 600;
  while (!bot.finished() && runtime.clock().gameTime() < until && !runtime.quitRequested() && framesLeft-- > 0) {
    bot.beforeFrame();
    runtime.step(frameSeconds);
  }
  if (!bot.finished()) out << fmt::format("autoplay: stopped after {:.1f} s, the level still running\n", maxSeconds);
  return bot.outcome();
}

}  // namespace autoplay
