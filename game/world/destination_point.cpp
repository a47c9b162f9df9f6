/*
 * Turns trigger contacts into the destruction of targets and the effects of zones. The object
 * behind an entering collider is run through four rules, each of which opens with a tag test on
 * both sides. A destroyed target shows its effect and may raise a counter in GameConstants, and
 * the tables of moving_target_kinds decide whether the HUD text follows. oneTimeCheck keeps a
 * target from counting twice, while onceCheck keeps a zone from acting again too soon. The roar
 * cycle and the zone's re-arming run through callLater, by operation name.
 */
#include "game/world/destination_point.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/motion/path_follower.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_body.h"
#include "game/gameplay/animation_loader.h"
#include "game/gameplay/game_play_manager.h"
#include "game/gameplay/hud_counter.h"
#include "game/npc/traffic.h"
#include "game/player/dinosaur_rig.h"
#include "game/state/game_constants.h"
#include "game/world/moving_target_kinds.h"

#include <array>
#include <string_view>

namespace game {

RAMPAGE_COMPONENT(DestinationPoint) {
  d.field("gpm", &DestinationPoint::gpm);
  d.field("cars", &DestinationPoint::cars);
  d.field("boat", &DestinationPoint::boat);
  d.field("tank", &DestinationPoint::tank);
  d.field("stag", &DestinationPoint::stag);
  d.field("lion", &DestinationPoint::lion);
  d.field("zebra", &DestinationPoint::zebra);
  d.field("rhino", &DestinationPoint::rhino);
  d.field("elephant", &DestinationPoint::elephant);
  d.field("oneTimeCheck", &DestinationPoint::oneTimeCheck);
  d.field("onceCheck", &DestinationPoint::onceCheck);
  d.field("explosion", &DestinationPoint::explosion);
  d.operation("animalSoundOn", &DestinationPoint::animalSoundOn);
  d.operation("animalSoundOff", &DestinationPoint::animalSoundOff);
  d.operation("boxColliderOn", &DestinationPoint::boxColliderOn);
}

namespace {

constexpr std::string_view kWaterTag = "Water";
constexpr std::string_view kActionTag = "Action";
constexpr std::string_view kVehicleTag = "traffic";
constexpr std::string_view kAnimalTag = "animal";
constexpr int kJungleMode = 2;
// Seconds of game time.
constexpr float kRoarSeconds = 3.0f;
constexpr float kQuietSeconds = 10.0f;
constexpr float kActionZoneRearmSeconds = 2.0f;

/// The part on `object` itself; a content fault naming the object when it has none.
template <typename T>
T& ownPart(engine::SceneObject& object, std::string_view what) {
  auto* part = object.getComponent<T>();
  if (part == nullptr) engine::throwFault("{} has no {}", object.path(), what);
  return *part;
}

}  // namespace

void DestinationPoint::onCreate() { animalSoundOn(); }

void DestinationPoint::animalSoundOn() {
  // Leaving before callLater means that other targets never enter the cycle and need no
  // AudioSource.
  if (!lion && !elephant) return;
  ownPart<engine::AudioSource>(object(), "AudioSource").play();
  callLater("animalSoundOff", kRoarSeconds);
}

void DestinationPoint::animalSoundOff() {
  // The two operations schedule each other: on at 0 s, off at 3 s, on again at 13 s, off at 16 s.
  // Neither looks at whether the animal has been killed.
  ownPart<engine::AudioSource>(object(), "AudioSource").stop();
  callLater("animalSoundOn", kQuietSeconds);
}

// Touches no collider, despite the name: it clears the latch that actionZoneEnterRule set, once
// leftBy has waited out the delay.
void DestinationPoint::boxColliderOn() { onceCheck = false; }

void DestinationPoint::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

// The zone itself switches the dinosaur's box off, and the physics reports that as leaving.
// Only a collider still in the world has really walked out; otherwise the zone would switch
// the box straight back on.
void DestinationPoint::onTriggerLeft(engine::Collider& other) {
  if (other.isInWorld()) leftBy(other.object());
}

// Each rule tests its own tags; none stops the later ones.
void DestinationPoint::touchedBy(engine::SceneObject& other) {
  waterRule(other);
  actionZoneEnterRule(other);
  vehicleRule(other);
  animalRule(other);
}

void DestinationPoint::waterRule(engine::SceneObject& other) {
  if (object().compareTag(kWaterTag) && other.compareTag(kPlayerTag)) gpm->GameOver();
}

void DestinationPoint::actionZoneEnterRule(engine::SceneObject& other) {
  // onceCheck stays set for 2 s after the dinosaur has left, so an entry within that time is
  // ignored and the box stays on.
  if (!object().compareTag(kActionTag) || !other.compareTag(kPlayerTag) || onceCheck) return;
  setDinosaurBoxEnabled(false);
  onceCheck = true;
}

void DestinationPoint::leftBy(engine::SceneObject& other) {
  if (!object().compareTag(kActionTag) || !other.compareTag(kPlayerTag)) return;
  // The box comes back at once; only the zone's readiness to switch it off again is delayed.
  setDinosaurBoxEnabled(true);
  callLater("boxColliderOn", kActionZoneRearmSeconds);
}

void DestinationPoint::setDinosaurBoxEnabled(bool enabled) {
  // The box switched is the one on the dinosaur model reached through the manager, whichever
  // player-tagged collider caused the contact.
  engine::SceneObject& model = *gpm->AL->dinosaur;
  ownPart<engine::BoxCollider>(model, "BoxCollider").setEnabled(enabled);
}

const VehicleKindRule* DestinationPoint::vehicleKind() const {
  // The two arrays run in parallel, so an entry added to one needs its partner at the same index.
  // With boat and tank both set, index 1 is met first and the target is a Boat.
  const std::array flags{cars, boat, tank};
  const std::array kinds{VehicleKind::Car, VehicleKind::Boat, VehicleKind::Tank};
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i]) return &vehicleKindRule(kinds[i]);
  }
  return nullptr;
}

// The vehicle rules look at the level only, not the mode: vehicles stand only in the City.
void DestinationPoint::vehicleRule(engine::SceneObject& other) {
  if (!object().compareTag(kVehicleTag) || !other.compareTag(kAttackVolumeTag)) return;
  const VehicleKindRule* rule = vehicleKind();
  if (rule == nullptr || oneTimeCheck) return;
  // Comes before the counting because it does not depend on it: a vehicle is wrecked in any level,
  // even one without a HUD row.
  wreck(rule->removalDelay);
  *rule->counter += 1;
  // The wreck stays in the scene for its removal delay, 1.2 s for a car and 4 s for the others.
  // The latch stops further attacks in that time from counting it again.
  oneTimeCheck = true;
  const CounterHudRow* row = hudRowFor(*rule, GameConstants::activeLevel);
  // The counter already includes this vehicle. For boats in level 7 the bound is 2, so the third
  // raises the counter to 3 but leaves the text as it was.
  if (row != nullptr && *rule->counter <= row->bound) {
    // rule->panel is a pointer to a member of GamePlayManager; applied to this level's manager it
    // yields the handle of the score panel for this kind.
    writeHudCounter(*((*gpm).*(rule->panel)), *rule->counter, row->suffix);
  }
}

void DestinationPoint::wreck(float removalDelay) {
  engine::PathFollower& follower = ownPart<engine::PathFollower>(object(), "PathFollower");
  // Path movement has to end before the body is released below, or the follower and the physics
  // would both move the vehicle.
  follower.stop();
  scene().remove(follower);
  // Optional, unlike the parts fetched with ownPart: a vehicle without Traffic is wrecked just the
  // same.
  if (auto* traffic = object().getComponent<Traffic>()) scene().remove(*traffic);
  // A kinematic body does not answer to forces; clearing the flag lets the physics throw the wreck
  // about.
  ownPart<engine::PhysicsBody>(object(), "PhysicsBody").isKinematic = false;
  explosion->setActive(true);
  scene().removeAfter(object(), removalDelay);
}

unsigned DestinationPoint::animalKinds() const {
  const std::array flags{stag, lion, zebra, rhino, elephant};
  const std::array kinds{kStag, kLion, kZebra, kRhino, kElephant};
  unsigned bits = 0;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    // Flags add up here, where vehicleKind() stops at the first: stag and zebra together give 1 |
    // 4 = 5.
    if (flags[i]) bits |= kinds[i];
  }
  return bits;
}

// Every animal that is hit dies, whatever the mode and level; only the Jungle levels that ask
// for its kind count it.
void DestinationPoint::animalRule(engine::SceneObject& other) {
  // oneTimeCheck is set further down, only for an animal that counts. An animal killed in City
  // mode, or of a kind the level does not ask for, keeps it false, so it is no record of death.
  if (!object().compareTag(kAnimalTag) || !other.compareTag(kAttackVolumeTag) || oneTimeCheck) return;
  die();
  if (GameConstants::activeMode != kJungleMode) return;
  const JungleLevelCount* count = jungleLevelCount(GameConstants::activeLevel);
  // One shared bit is enough. Level 6 asks for stag and zebra, mask 5: a zebra gives 5 & 4 = 4 and
  // counts, a lion gives 5 & 2 = 0 and dies uncounted.
  if (count == nullptr || (count->kinds & animalKinds()) == 0) return;
  GameConstants::enemyAnimal += 1;
  oneTimeCheck = true;
  // The count goes on past the bound while the text stands still: in level 4 a third rhino makes
  // it 3 against a bound of 2.
  if (GameConstants::enemyAnimal <= count->bound) {
    hudText(*gpm->animalScore, 1).text = counterText(GameConstants::enemyAnimal, count->suffix);
  }
}

// Unlike wreck(), this removes nothing: the follower is only stopped and the animal stays in the
// scene, playing its death clip with its box collider off.
void DestinationPoint::die() {
  ownPart<engine::PathFollower>(object(), "PathFollower").stop();
  ownPart<engine::ClipPlayer>(object(), "ClipPlayer").play("Death");
  explosion->setActive(true);
  ownPart<engine::BoxCollider>(object(), "BoxCollider").setEnabled(false);
}

}  // namespace game
