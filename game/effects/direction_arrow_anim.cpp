/*
 * Runs a three-step chase in which each step lights its own arrow and schedules the next by its
 * registered operation name.
 */
#include "game/effects/direction_arrow_anim.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(DirectionArrowAnim) {
  d.field("Arrows", &DirectionArrowAnim::Arrows);
  d.field("interval", &DirectionArrowAnim::interval);
  d.operation("one", &DirectionArrowAnim::one);
  d.operation("two", &DirectionArrowAnim::two);
  d.operation("three", &DirectionArrowAnim::three);
}

void DirectionArrowAnim::onStart() { one(); }

void DirectionArrowAnim::one() { light(0, "two"); }
void DirectionArrowAnim::two() { light(1, "three"); }
void DirectionArrowAnim::three() { light(2, "one"); }

void DirectionArrowAnim::light(long lit, const char* next) {
  // Sets all three, so no earlier state matters: light(1, "three") leaves just the middle arrow
  // on.
  for (long i = 0; i < 3; ++i) engine::elementAt(Arrows, i, "DirectionArrowAnim.Arrows")->setActive(i == lit);
  callLater(next, interval);
}

}  // namespace game
