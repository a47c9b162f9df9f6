/*
 * Two operations keep a swing going by scheduling each other, with onCreate booking the first: at
 * a `time` of 4 the flag turns true at 4 s, false at 8 s and true again at 12 s.
 */
#include "game/player/animation_set.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collider.h"
#include "game/player/dinosaur_rig.h"

namespace game {

RAMPAGE_COMPONENT(AnimationSet) {
  d.field("animator", &AnimationSet::animator);
  d.field("time", &AnimationSet::time);
  d.operation("goBack", &AnimationSet::goBack);
  d.operation("goBackAgain", &AnimationSet::goBackAgain);
}

void AnimationSet::onCreate() { callLater("goBack", time); }

void AnimationSet::goBack() {
  animator->setBool("goBack", true);
  callLater("goBackAgain", time);
}

void AnimationSet::goBackAgain() {
  animator->setBool("goBack", false);
  callLater("goBack", time);
}

void AnimationSet::onTriggerEntered(engine::Collider& other) { touchedBy(other.object()); }

void AnimationSet::touchedBy(engine::SceneObject& other) {
  engine::logDebug("AnimationSet on {} touched by {}", object().name(), other.name());
  // Both tags must match, so a prop not tagged "pole" only logs the touch.
  if (object().compareTag("pole") && other.compareTag(kPlayerTag)) animator->setBool("goUp", true);
}

}  // namespace game
