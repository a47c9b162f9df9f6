/*
 * Registers the probe's operations by name, so that bindings in the UI tests can call them.
 */
#include "tests/engine/ui/probe_target.h"

#include "engine/core/type_registry.h"

using ui_tests::ProbeTarget;

RAMPAGE_COMPONENT(ProbeTarget) {
  d.operation("ping", &ProbeTarget::ping);
  d.operation("add", &ProbeTarget::add);
  d.operation("say", &ProbeTarget::say);
  d.operation("load", &ProbeTarget::load);
}
