/*
 * Looks up a bone once on creation and overrides its rotation after animation; the order there
 * counts, since lookAt sets the rotation and an Offset multiplied on before it would be lost.
 */
#include "game/player/aim_script.h"

#include "engine/core/type_registry.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

RAMPAGE_COMPONENT(AimScript) {
  d.field("Target", &AimScript::Target);
  d.field("Offset", &AimScript::Offset);
  d.field("anim", &AimScript::anim);
  d.field("chest", &AimScript::chest);
}

void AimScript::onCreate() {
  anim.reset(object().getComponent<engine::Animator>());
  if (anim) chest.reset(anim->boneTransform("RightLowerArm"));
}

void AimScript::onAfterAnimation() {
  engine::Transform& forearm = chest->transform();
  forearm.lookAt(Target->transform().position());
  forearm.setRotation(forearm.rotation() * engine::eulerDegreesToQuat(Offset));
}

}  // namespace game
