/*
 * Registers the blocker, which has no fields or operations to expose.
 */
#include "engine/ui/press_blocker.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(PressBlocker) {}

}  // namespace engine
