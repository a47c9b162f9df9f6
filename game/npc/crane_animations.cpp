/*
 * Turns and clamps the joints of the selected machine, working from one table. Each frame onFrame
 * scans kJoints and passes the rows of the active machine to holdJoint, which finds the part and
 * its driving values through member pointers, so one routine serves all the joints. No pose is
 * stored between frames: the angle is read back from the part's transform each time. The drill
 * switch is separate and acts only when called.
 */
#include "game/npc/crane_animations.h"

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "game/state/game_constants.h"

#include <glm/glm.hpp>

namespace game {

RAMPAGE_COMPONENT(CraneAnimations) {
  d.field("cutterMainBody", &CraneAnimations::cutterMainBody);
  d.field("cutterHand", &CraneAnimations::cutterHand);
  d.field("cutterTool", &CraneAnimations::cutterTool);
  d.field("hammerMainBody", &CraneAnimations::hammerMainBody);
  d.field("hammerHand", &CraneAnimations::hammerHand);
  d.field("hammerTool", &CraneAnimations::hammerTool);
  d.field("excavatorMainBody", &CraneAnimations::excavatorMainBody);
  d.field("excavatorHand", &CraneAnimations::excavatorHand);
  d.field("excavatorTool", &CraneAnimations::excavatorTool);
  d.field("excavatorScoop", &CraneAnimations::excavatorScoop);
  d.field("truckBasket", &CraneAnimations::truckBasket);
  d.field("drill", &CraneAnimations::drill);
  d.field("bodyTurnFactor", &CraneAnimations::bodyTurnFactor);
  d.field("handTurnFactor", &CraneAnimations::handTurnFactor);
  d.field("toolTurnFactor", &CraneAnimations::toolTurnFactor);
  d.field("scoopTurnFactor", &CraneAnimations::scoopTurnFactor);
  d.field("basketTurnFactor", &CraneAnimations::basketTurnFactor);
  d.field("bodyRotationVal", &CraneAnimations::bodyRotationVal);
  d.field("handRotationVal", &CraneAnimations::handRotationVal);
  d.field("toolRotationVal", &CraneAnimations::toolRotationVal);
  d.field("scoopRotationVal", &CraneAnimations::scoopRotationVal);
  d.operation("playDrill", &CraneAnimations::playDrill);
  d.operation("playCytter", &CraneAnimations::playCytter);
}

namespace {

// The values index a glm::vec3 in holdJoint, so they must stay 0, 1 and 2.
enum Axis { X = 0, Y = 1, Z = 2 };

/// One joint: which part, about which local axis, in which range, and what drives it.
struct Joint {
  int machine;  // the activeCharacter that selects it
  engine::ObjectHandle CraneAnimations::*part;
  Axis axis;
  float minimum, maximum;  // degrees
  /// The fixed angles of the two other axes (the joint axis's entry is ignored).
  glm::vec3 others;
  float CraneAnimations::*turnFactor;
  // Rows share these fields: bodyRotationVal drives the main bodies of machines 1 to 3 and the
  // basket, so a value still set when the machine changes also turns the new one.
  float CraneAnimations::*rotationValue;
};

using C = CraneAnimations;
const Joint kJoints[] = {
    {1, &C::cutterMainBody, Z, 2, 100, {0, 0, 0}, &C::bodyTurnFactor, &C::bodyRotationVal},
    {1, &C::cutterHand, X, 50, 120, {0, 0, 0}, &C::handTurnFactor, &C::handRotationVal},
    {1, &C::cutterTool, X, 60, 160, {0, 0, 0}, &C::toolTurnFactor, &C::toolRotationVal},
    {2, &C::hammerMainBody, Z, 2, 100, {0, 0, 0}, &C::bodyTurnFactor, &C::bodyRotationVal},
    {2, &C::hammerHand, Y, 5, 45, {0, 0, 0}, &C::handTurnFactor, &C::handRotationVal},
    {2, &C::hammerTool, Y, 2, 45, {0, 0, 0}, &C::toolTurnFactor, &C::toolRotationVal},
    {3, &C::excavatorMainBody, Z, 2, 130, {0, 0, 0}, &C::bodyTurnFactor, &C::bodyRotationVal},
    {3, &C::excavatorHand, X, 2, 65, {0, 0, 0}, &C::handTurnFactor, &C::handRotationVal},
    {3, &C::excavatorTool, X, 2, 60, {0, 0, 0}, &C::toolTurnFactor, &C::toolRotationVal},
    {3, &C::excavatorScoop, X, 2, 90, {0, 0, 0}, &C::scoopTurnFactor, &C::scoopRotationVal},
    // The basket is driven by the main arms' value.
    {4, &C::truckBasket, Z, 50, 100, {0, -90, 0}, &C::basketTurnFactor, &C::bodyRotationVal},
};

void holdJoint(CraneAnimations& crane, const Joint& joint) {
  engine::Transform& transform = (crane.*joint.part)->transform();
  glm::vec3 turn(0.0f);
  // With factor 5 and value 1 the joint turns 5 degrees in this frame. With value 0 it does not
  // turn, but the clamp below still applies.
  turn[joint.axis] = crane.*joint.turnFactor * crane.*joint.rotationValue;
  transform.rotateLocal(turn);
  float angle = transform.localEulerDegrees()[joint.axis];
  // The clamp uses the angle as read: for the cutter's main body (2 to 100), 1 becomes 2, while
  // 350, meaning -10, becomes 100 and not 2.
  if (angle < joint.minimum) angle = joint.minimum;
  if (angle > joint.maximum) angle = joint.maximum;
  // The pose is rebuilt from the row, which discards any tilt on the other two axes. A basket read
  // at 30 is set to (0, -90, 50).
  glm::vec3 pose = joint.others;
  pose[joint.axis] = angle;
  transform.setLocalEulerDegrees(pose);
}

}  // namespace

void CraneAnimations::onFrame() {
  const int machine = GameConstants::activeCharacter;
  for (const Joint& joint : kJoints) {
    if (joint.machine == machine) holdJoint(*this, joint);
  }
}

void CraneAnimations::playDrill(bool val) {
  auto* animator = drill->getComponent<engine::Animator>();
  // A missing Animator is a fault here, whereas EnemyAI skips the bool without one.
  if (animator == nullptr) engine::throwFault("{} has no Animator", drill->path());
  animator->setBool("isTrue", val);
}

void CraneAnimations::playCytter(bool /*val*/) {}

}  // namespace game
