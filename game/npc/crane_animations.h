#pragma once
// Keeps the jointed parts of four working machines inside their joint ranges. Which machine
// it works on is chosen every frame by GameConstants::activeCharacter: 1 the cutter, 2 the
// hammer, 3 the excavator, 4 the truck's tipping basket; any other value moves nothing.
//
// Every frame, for each part of that machine: turn it about its joint axis by its turn factor
// times its rotation value (0 unless a control sets it), read the joint axis's Euler angle as
// the engine reports it (0..360, so -10° reads 350), clamp it into the joint's range and set
// the part's local rotation to that angle about the joint axis with the other two axes
// straightened. The machines not chosen are left as they are.
//
// It also switches the drill's animation ("isTrue") on request.

#include "engine/core/component.h"

namespace game {

class CraneAnimations : public engine::Component {
 public:
  // The cutter (1).
  engine::ObjectHandle cutterMainBody;
  engine::ObjectHandle cutterHand;
  engine::ObjectHandle cutterTool;
  // The hammer (2).
  engine::ObjectHandle hammerMainBody;
  engine::ObjectHandle hammerHand;
  engine::ObjectHandle hammerTool;
  // The excavator (3): boom, stick, tool joint, bucket.
  engine::ObjectHandle excavatorMainBody;
  engine::ObjectHandle excavatorHand;
  engine::ObjectHandle excavatorTool;
  engine::ObjectHandle excavatorScoop;
  // The truck (4).
  engine::ObjectHandle truckBasket;
  /// Carries the drilling tool's Animator ("isTrue": drilling).
  engine::ObjectHandle drill;

  /// Degrees per unit of rotation value, for each kind of part.
  float bodyTurnFactor = 5.0f;
  float handTurnFactor = 5.0f;
  float toolTurnFactor = 5.0f;
  float scoopTurnFactor = 5.0f;
  float basketTurnFactor = 5.0f;
  /// What a control would drive the parts with; nothing in the game sets them.
  float bodyRotationVal = 0.0f;
  float handRotationVal = 0.0f;
  float toolRotationVal = 0.0f;
  float scoopRotationVal = 0.0f;

  void onFrame() override;

  void playDrill(bool val);
  /// Does nothing: the cutter has no animation of its own.
  void playCytter(bool val);
};

}  // namespace game
