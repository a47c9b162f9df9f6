/*
 * Gives the Animator a right-hand goal in the IK pass, reading the weight and the target's
 * position afresh so that changes to either count from the next pass.
 */
#include "game/player/ik_handling.h"

#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(IKHandling) {
  d.field("anim", &IKHandling::anim);
  d.field("IKWeight", &IKHandling::IKWeight);
  d.field("IKTarget", &IKHandling::IKTarget);
}

void IKHandling::onCreate() { anim.reset(object().getComponent<engine::Animator>()); }

void IKHandling::onIkPass(engine::Animator&) {
  anim->setIkPositionWeight(engine::IkLimb::RightHand, IKWeight);
  anim->setIkPosition(engine::IkLimb::RightHand, IKTarget->transform().position());
}

}  // namespace game
