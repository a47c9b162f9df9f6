/*
 * Registers the veil's fields and operation by name, and clamps what setOpacity() is given: 1.2
 * becomes 1.
 */
#include "engine/motion/screen_fade.h"

#include "engine/core/type_registry.h"

#include <algorithm>

namespace engine {

RAMPAGE_COMPONENT(ScreenFade) {
  d.field("opacity", &ScreenFade::opacity);
  d.field("colour", &ScreenFade::colour);
  d.operation("setOpacity", &ScreenFade::setOpacity);
}

void ScreenFade::setOpacity(float value) { opacity = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
