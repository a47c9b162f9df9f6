/*
 * Logs a fixed line from the enabled and disabled callbacks, and keeps no state.
 */
#include "game/effects/my_test.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace game {

RAMPAGE_COMPONENT(MyTest) {}

void MyTest::onEnabled() { engine::logInfo("Screen Enabled"); }

void MyTest::onDisabled() { engine::logInfo("Screen Disabled"); }

}  // namespace game
