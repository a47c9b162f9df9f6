/*
 * Turns a trigger overlap into a call by name: the tag filters who may set it off, the receiver is
 * chosen at that moment, and a call that finds no taker is logged.
 */
#include "game/npc/touch_relay.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/motion/call_by_name.h"
#include "engine/physics/collider.h"

namespace game {

RAMPAGE_COMPONENT(TouchRelay) {
  d.field("tag", &TouchRelay::tag);
  d.field("operation", &TouchRelay::operation);
  d.field("target", &TouchRelay::target);
}

void TouchRelay::onTriggerEntered(engine::Collider& other) {
  if (!other.object().compareTag(tag)) return;
  engine::SceneObject& receiver = target ? *target : object();
  if (!engine::callOnObject(receiver, operation)) {
    engine::logError("TouchRelay on {}: nothing on {} has {}", object().path(), receiver.path(), operation);
  }
}

}  // namespace game
