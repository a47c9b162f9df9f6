/*
 * Polls four key pairs every frame and writes a signed rotation value into the crane for each.
 */
#include "game/challenges/crane_controls.h"

#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"
#include "engine/input/input.h"

namespace game {

RAMPAGE_COMPONENT(CraneControls) {
  d.field("crane", &CraneControls::crane);
  d.field("strength", &CraneControls::strength);
}

namespace {

struct KeyPair {
  const char* up;
  const char* down;
  // A member pointer, so one loop can write four different fields.
  float CraneAnimations::*value;
};
constexpr KeyPair kKeys[] = {
    {"I", "K", &CraneAnimations::bodyRotationVal},
    {"L", "J", &CraneAnimations::handRotationVal},
    {"O", "U", &CraneAnimations::toolRotationVal},
    {"M", "N", &CraneAnimations::scoopRotationVal},
};

}  // namespace

void CraneControls::onFrame() {
  const auto& input = runtime().service<engine::Input>();
  for (const KeyPair& keys : kKeys) {
    // With strength 0.1, the up key gives 0.1 and the down key -0.1. Both together or neither give
    // 0, which also clears the last value on release.
    const float direction = (input.isHeld(keys.up) ? 1.0f : 0.0f) - (input.isHeld(keys.down) ? 1.0f : 0.0f);
    (*crane).*keys.value = direction * strength;
  }
}

}  // namespace game
