/*
 * Plays two independent timed sequences, one for the truck and one for the civilian, in which each
 * step does its part and then schedules the next with callLater. Animator flags drive the visible
 * movement, while the delays alone decide when a step follows; no step asks whether an animation
 * has finished. The truck's sequence ends by giving the screen back to the player, the civilian's
 * by setting a shared objective flag.
 */
#include "game/world/garbage_truck.h"

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/core/type_registry.h"
#include "game/gameplay/dialog_script.h"
#include "game/gameplay/game_play_manager.h"
#include "game/npc/my_way_point.h"
#include "game/state/game_constants.h"

namespace game {

RAMPAGE_COMPONENT(GarbageTruck) {
  d.field("gpm", &GarbageTruck::gpm);
  d.field("civilian", &GarbageTruck::civilian);
  d.field("trashCan", &GarbageTruck::trashCan);
  d.field("hooks", &GarbageTruck::hooks);
  // callLater refers to the steps by these names, so a renamed step has to be changed here and in
  // the call that schedules it.
  d.operation("pickUpGarbage", &GarbageTruck::pickUpGarbage);
  d.operation("dropGarbage", &GarbageTruck::dropGarbage);
  d.operation("startFade", &GarbageTruck::startFade);
  d.operation("returnToGame", &GarbageTruck::returnToGame);
  d.operation("CivilianReturn", &GarbageTruck::CivilianReturn);
  d.operation("CivilianReturn2", &GarbageTruck::CivilianReturn2);
  d.operation("CivilianReturn3", &GarbageTruck::CivilianReturn3);
  d.operation("Fail", &GarbageTruck::Fail);
  d.operation("Complete", &GarbageTruck::Complete);
}

namespace {

// Seconds of game time.
constexpr float kLiftSeconds = 7.0f;
// Counted from the start of the tipping, so a longer animation needs a longer delay here or the
// fade will cut into it.
constexpr float kTipSeconds = 7.0f;
constexpr float kFadeSeconds = 1.5f;
constexpr float kBackInFadeSeconds = 1.3f;
constexpr float kCompleteSeconds = 1.0f;
constexpr float kTurnRoundSeconds = 0.5f;
constexpr float kWalkAwaySeconds = 4.5f;

engine::Animator& animatorOf(engine::SceneObject& object) {
  auto* animator = object.getComponentInChildren<engine::Animator>(true);
  if (animator == nullptr) engine::throwFault("{} has no Animator", object.path());
  return *animator;
}

MyWayPoint& walkerOf(engine::SceneObject& object) {
  auto* walker = object.getComponent<MyWayPoint>();
  if (walker == nullptr) engine::throwFault("{} has no MyWayPoint", object.path());
  return *walker;
}

}  // namespace

void GarbageTruck::pickUpGarbage() {
  // The bin becomes a child of the hooks before the lift starts, so that it is carried along by
  // their movement.
  trashCan->setParent(&*hooks, true);
  animatorOf(object()).setBool("isPick", true);
  callLater("dropGarbage", kLiftSeconds);
}

void GarbageTruck::dropGarbage() {
  animatorOf(object()).setBool("isDrop", true);
  callLater("startFade", kTipSeconds);
}

void GarbageTruck::startFade() {
  gpm->fadeIn(kFadeSeconds);
  callLater("returnToGame", kBackInFadeSeconds);
}

void GarbageTruck::returnToGame() {
  gpm->mainCam->setActive(true);
  gpm->mainCanvas->setActive(true);
  // In a level not listed here the camera and the HUD come back and nothing further is scheduled.
  switch (GameConstants::activeLevel) {
    case 1: gpm->dialogScript->showObjBox("Now Go to Junk Yard and dump the garbage !"); break;
    case 3:
    case 5: callLater("Complete", kCompleteSeconds); break;
    default: break;
  }
}

void GarbageTruck::CivilianReturn() {
  engine::Animator& animator = animatorOf(*civilian);
  animator.setBool("isIdle", true);
  animator.setBool("isWalking", true);
  // Only the direction changes now; go follows in the next step, which leaves him 0.5 s before he
  // sets off.
  walkerOf(*civilian).reverse = true;
  callLater("CivilianReturn2", kTurnRoundSeconds);
}

void GarbageTruck::CivilianReturn2() {
  walkerOf(*civilian).go = true;
  callLater("CivilianReturn3", kWalkAwaySeconds);
}

void GarbageTruck::CivilianReturn3() {
  civilian->setActive(false);
  // MyParticleSystem reads the same flag: in its two-fire levels, a fire put out while it is set
  // completes the level.
  GameConstants::firstObjectiveCleared = true;
}

void GarbageTruck::Fail() { gpm->GameOver(); }

void GarbageTruck::Complete() { gpm->LevelComplete(); }

}  // namespace game
