/*
 * Runs the blink as a ring of delayed calls: each step hands show its light pattern and the name
 * of its successor, and show switches the objects before scheduling that name.
 */
#include "game/effects/siren_script.h"

#include "engine/core/fault.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(SirenScript) {
  d.field("siren", &SirenScript::siren);
  d.operation("first", &SirenScript::first);
  d.operation("second", &SirenScript::second);
  d.operation("third", &SirenScript::third);
  d.operation("fourth", &SirenScript::fourth);
}

namespace {
constexpr float kStepSeconds = 0.1f;
}  // namespace

void SirenScript::onStart() { first(); }

void SirenScript::first() { show({true, false, false, false}, "second"); }
void SirenScript::second() { show({true, true, false, false}, "third"); }
void SirenScript::third() { show({false, false, true, false}, "fourth"); }
void SirenScript::fourth() { show({false, false, true, true}, "first"); }

void SirenScript::show(const bool (&lit)[4], const char* next) {
  // Runs before callLater: with three entries, first switches 0 to 2, faults on 3 and schedules
  // nothing.
  for (long i = 0; i < 4; ++i) engine::elementAt(siren, i, "SirenScript.siren")->setActive(lit[i]);
  callLater(next, kStepSeconds);
}

}  // namespace game
