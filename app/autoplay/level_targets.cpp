#include "app/autoplay/level_targets.h"

#include "app/autoplay/component_type.h"
#include "app/autoplay/people_targets.h"

#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "game/gameplay/completion_rules.h"
#include "game/npc/traffic.h"
#include "game/state/game_constants.h"
#include "game/world/building_objectives.h"
#include "game/world/camera_shake.h"
#include "game/world/destination_point.h"
#include "game/world/moving_target_kinds.h"
#include "game/world/obstacles.h"

#include <array>
#include <cstdint>
#include <limits>

namespace autoplay {
namespace {

constexpr int kJungleMode = 2;
// What Traffic waits before a halted vehicle drives on, once the dinosaur has left it.
constexpr float kDriveOnAfterDinosaurSeconds = 5.0f;

struct CounterKind {
  const int* counter;
  TargetKind kind;
};

const std::array kCounterKinds{
    CounterKind{&GameConstants::enemyBuilding, TargetKind::Building},
    CounterKind{&GameConstants::enemyTraffic, TargetKind::Car},
    CounterKind{&GameConstants::enemyBoat, TargetKind::Boat},
    CounterKind{&GameConstants::enemyTank, TargetKind::Tank},
    CounterKind{&GameConstants::enemyAnimal, TargetKind::Animal},
};

std::optional<TargetKind> kindOfCounter(const int* counter) {
  for (const auto& entry : kCounterKinds) {
    if (entry.counter == counter) return entry.kind;
  }
  return std::nullopt;
}

TargetKind kindOfVehicle(game::VehicleKind kind) {
  switch (kind) {
    case game::VehicleKind::Car: return TargetKind::Car;
    case game::VehicleKind::Boat: return TargetKind::Boat;
    case game::VehicleKind::Tank: return TargetKind::Tank;
  }
  return TargetKind::Car;
}

bool flaggedForLevel(const game::CameraShake& b, int level) {
  const std::array flags{b.level1Check, b.level2Check, b.level3Check, b.level4Check,
                         b.level5Check, b.level6Check, b.level7Check};
  return level >= 1 && level <= 7 && flags[level - 1];
}

/// An object that could be a target: it has a box and is a building, a mover, a person or a
/// level's way out. What it takes to be one now (active, a switched-on box of the right kind, its
/// tag, not sinking or done) is read each frame.
struct Candidate {
  engine::SceneObject* object;
  std::vector<const engine::BoxCollider*> boxes;  // in the object's component order
  game::CameraShake* building = nullptr;
  game::DestinationPoint* mover = nullptr;
  engine::PathFollower* follower = nullptr;
  game::Traffic* traffic = nullptr;
  game::Obstacles* obstacles = nullptr;
  bool person = false;         // a terrorist or civilian of levels 8-10, dead or alive
  engine::ObjectHandle alive;  // the object, empty once it is freed
  // The world box last worked out: that of a box of the object at the object's world
  // version `keptAt`, with the box's centre and size then (which is all a world box is made
  // of). Most targets stand still, so it holds from frame to frame; a move of the object (a
  // new world version) or a box of another centre or size makes it stale.
  std::uint64_t keptAt = 0;
  glm::vec3 keptCenter{0.0f}, keptSize{0.0f};
  OrientedBox kept;
  bool keeps = false;
};

/// worldBox(box), for one of the candidate's boxes as its object stands now.
const OrientedBox& boxNow(Candidate& candidate, const engine::BoxCollider& box) {
  const std::uint64_t version = candidate.object->transform().worldVersion();
  if (!candidate.keeps || candidate.keptAt != version || candidate.keptCenter != box.center ||
      candidate.keptSize != box.size) {
    candidate.kept = worldBox(box);
    candidate.keeps = true;
    candidate.keptAt = version;
    candidate.keptCenter = box.center;
    candidate.keptSize = box.size;
  }
  return candidate.kept;
}

/// Reads what of `c` its object's components make it (its boxes, its kinds); false when that
/// is no candidate. `boxes` is a scratch list, given so that the many objects that are no
/// candidate need no list of their own.
bool readCandidate(Candidate& c, std::vector<const engine::BoxCollider*>& boxes) {
  boxes.clear();
  c.building = nullptr;
  c.mover = nullptr;
  c.follower = nullptr;
  c.traffic = nullptr;
  c.obstacles = nullptr;
  c.person = false;
  for (const auto& component : c.object->components()) {
    const engine::Component& k = *component;
    if (isA<engine::BoxCollider>(k)) boxes.push_back(static_cast<const engine::BoxCollider*>(&k));
    if (k.isRemoved()) continue;  // the first of each other kind that stays, as getComponent finds it
    keepFirst(c.building, k);
    keepFirst(c.mover, k);
    keepFirst(c.follower, k);
    keepFirst(c.traffic, k);
    keepFirst(c.obstacles, k);
    c.person = c.person || isPersonComponent(k);
  }
  if (boxes.empty()) return false;
  if (c.building == nullptr && c.mover == nullptr && c.obstacles == nullptr && !c.person) return false;
  c.boxes = boxes;
  return true;
}

/// The candidates of a scene in scene order. They are looked for over the whole scene only
/// when something was added to it or moved in it; after removals alone (a wreck, a fallen
/// building) the list is the old one less what went: taking things away makes no object a
/// candidate that was none, nor changes the order.
class TargetCandidates : public engine::SceneSystem {
 public:
  explicit TargetCandidates(engine::Scene& scene) : scene_(scene) {}

  std::vector<Candidate>& current() {
    if (!found_ || foundAdditions_ != scene_.additionsVersion()) {
      find();
    } else if (foundAt_ != scene_.layoutVersion()) {
      dropRemoved();
    }
    return candidates_;
  }

 private:
  void find() {
    candidates_.clear();
    std::vector<const engine::BoxCollider*> boxes;
    scene_.forEachObject([&](engine::SceneObject& object) {
      Candidate c{&object};
      if (!readCandidate(c, boxes)) return;
      c.alive.reset(&object);
      candidates_.push_back(std::move(c));
    });
    found_ = true;
    foundAt_ = scene_.layoutVersion();
    foundAdditions_ = scene_.additionsVersion();
  }

  // What find() would find now: the candidates whose objects are still in the scene, each
  // read again (a component removed on its own may have been its box or its kind).
  void dropRemoved() {
    std::vector<const engine::BoxCollider*> boxes;
    std::erase_if(candidates_,
                  [&](Candidate& c) { return !c.alive || c.object->isRemoved() || !readCandidate(c, boxes); });
    foundAt_ = scene_.layoutVersion();
  }

  engine::Scene& scene_;
  std::vector<Candidate> candidates_;
  bool found_ = false;
  std::uint64_t foundAt_ = 0;
  std::uint64_t foundAdditions_ = 0;
};

/// The candidate's first switched-on box that is a trigger (or, by default, solid).
const engine::BoxCollider* firstBox(const Candidate& candidate, bool trigger = false) {
  for (const engine::BoxCollider* box : candidate.boxes) {
    if (box->isTrigger == trigger && box->isEnabled()) return box;
  }
  return nullptr;
}

bool countedInThisJungleLevel(const game::DestinationPoint& animal) {
  if (GameConstants::activeMode != kJungleMode) return false;
  const game::JungleLevelCount* count = game::jungleLevelCount(GameConstants::activeLevel);
  return count != nullptr && (count->kinds & animal.animalKinds()) != 0;
}

}  // namespace

std::string_view kindName(TargetKind kind) {
  constexpr std::array names{"building", "car", "boat", "tank", "animal", "exit", "terrorist", "civilian"};
  return names[static_cast<std::size_t>(kind)];
}

std::vector<Need> LevelTargets::needs() {
  std::vector<Need> out;
  const game::CompletionRule* rule = game::completionRuleFor(GameConstants::activeMode, GameConstants::activeLevel);
  if (rule == nullptr) {
    std::vector<Need> people = finalLevelNeeds();
    return people.empty() ? std::vector<Need>{{TargetKind::Exit, 0, 1, false}} : people;
  }
  for (const auto& condition : rule->conditions) {
    auto kind = kindOfCounter(condition.counter);
    if (!kind) continue;
    out.push_back({*kind, *condition.counter, condition.target, condition.comparison == game::Comparison::Exactly});
  }
  return out;
}

void LevelTargets::refresh(engine::Scene& scene) {
  std::vector<Candidate>& candidates = scene.system<TargetCandidates>().current();
  all_.clear();
  all_.reserve(candidates.size());
  for (Candidate& c : candidates) {
    engine::SceneObject& object = *c.object;
    if (!object.activeInHierarchy() || object.isRemoved()) continue;
    if (c.obstacles != nullptr && object.compareTag("End")) {
      if (const engine::BoxCollider* way = firstBox(c, true))
        all_.push_back({TargetKind::Exit, &object, nullptr, nullptr, boxNow(c, *way)});
      continue;
    }
    const engine::BoxCollider* box = firstBox(c);
    if (box == nullptr) continue;
    if (c.person) {
      if (auto kind = livingPersonKind(object))
        all_.push_back({*kind, &object, nullptr, nullptr, boxNow(c, *box), c.follower, nullptr});
      continue;
    }
    if (c.building != nullptr) {
      if (object.compareTag("building") && !c.building->isSinking) {
        all_.push_back({TargetKind::Building, &object, c.building, nullptr, boxNow(c, *box)});
      }
      continue;
    }
    game::DestinationPoint* mover = c.mover;
    if (mover == nullptr || mover->oneTimeCheck) continue;
    if (object.compareTag("traffic") && mover->vehicleKind() != nullptr) {
      all_.push_back(
          {kindOfVehicle(mover->vehicleKind()->kind), &object, nullptr, mover, boxNow(c, *box), c.follower, c.traffic});
    } else if (object.compareTag("animal")) {
      all_.push_back({TargetKind::Animal, &object, nullptr, mover, boxNow(c, *box), c.follower, c.traffic});
    }
  }
}

std::vector<const Target*> LevelTargets::wanted(const std::vector<Need>& needs) const {
  std::vector<const Target*> out;
  for (const Target& t : all_) {
    if (isWanted(t, needs)) out.push_back(&t);
  }
  return out;
}

bool LevelTargets::isWanted(const Target& t, const std::vector<Need>& needs) {
  bool needed = false;
  for (const Need& n : needs) needed = needed || (n.kind == t.kind && n.remaining() > 0);
  if (!needed) return false;
  if (t.kind == TargetKind::Building && !flaggedForLevel(*t.building, GameConstants::activeLevel)) return false;
  if (t.kind == TargetKind::Building && t.building->oneTimeLevelCheck) return false;
  if (t.kind == TargetKind::Animal && !countedInThisJungleLevel(*t.mover)) return false;
  return true;
}

bool Target::moving() const { return follower != nullptr && follower->isMoving() && follower->path; }

bool Target::onPath() const {
  return follower != nullptr && (follower->isMoving() || follower->isPaused()) && follower->path;
}

bool Target::haltedForDinosaur() const {
  return traffic != nullptr && traffic->isStopped && traffic->otherObj && traffic->otherObj->compareTag("Player");
}

std::optional<float> Target::distanceAlongIn(float seconds) const {
  if (!onPath()) return std::nullopt;
  if (follower->isPaused()) seconds -= kDriveOnAfterDinosaurSeconds;
  if (seconds <= 0.0f) return std::nullopt;
  const engine::PathCurve& curve = follower->path->curve();
  float later = follower->distanceAlong() + follower->speed * seconds;
  if (!follower->loop && !curve.closed()) later = std::clamp(later, 0.0f, curve.length());
  return later;
}

OrientedBox Target::bodyIn(float seconds) const {
  std::optional<float> later = distanceAlongIn(seconds);
  if (!later) return body;
  const engine::PathCurve& curve = follower->path->curve();
  const engine::Transform& t = object->transform();
  glm::vec3 origin = curve.pointAt(*later);
  glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
  glm::vec3 heading = curve.directionAt(*later) * (follower->speed < 0.0f ? -1.0f : 1.0f);
  heading.y = 0.0f;
  if (follower->orientToPath && glm::length(heading) > 1e-4f) {
    glm::quat facing = glm::quatLookAtLH(glm::normalize(heading), glm::vec3(0, 1, 0));
    turn = facing * glm::inverse(t.rotation());
  }
  return {origin + turn * (body.center - t.position()), turn * body.rotation, body.halfSize};
}

// bodyIn() puts the body's centre at a fixed distance from its path point, turned any way,
// so the body stays within that distance plus its corners' from the path point. The path
// points of the stretch lie between those at its two ends (the distance along only grows
// with time, or only shrinks); PathCurve measures distance along the broken line through
// its samples, so the straight line between two points is no longer than their distance
// apart along the curve, except that a point between samples may run ahead of that by a
// little: at most about a tenth of a metre on the levels' paths, far within kPathRunAhead.
Ball Target::ballWithin(float from, float to) const {
  constexpr float kPathRunAhead = 1.0f;  // metres
  std::optional<float> first = distanceAlongIn(from), last = distanceAlongIn(to);
  if (!last) return boundingBall(body);  // it stays where it is all along
  // From now on, or a halted vehicle that drives on within the stretch: no bound (tested exactly).
  if (!first) return {body.center, std::numeric_limits<float>::infinity()};
  const engine::PathCurve& curve = follower->path->curve();
  float spread = std::abs(*last - *first) * 0.5f;
  float fromPathPoint = glm::length(body.center - object->transform().position()) + glm::length(body.halfSize);
  float runAhead = spread > 0.0f ? kPathRunAhead : 0.0f;
  return {curve.pointAt(*first + (*last - *first) * 0.5f), fromPathPoint + spread + runAhead};
}

bool Target::countsNow() const {
  switch (kind) {
    case TargetKind::Building:
      return flaggedForLevel(*building, GameConstants::activeLevel) && !building->oneTimeLevelCheck &&
             building->hitBuidling == building->hitLimit &&
             game::buildingCounterSuffix(GameConstants::activeLevel).has_value();
    case TargetKind::Animal: return countedInThisJungleLevel(*mover);
    case TargetKind::Exit: return false;
    default: return true;
  }
}

}  // namespace autoplay
