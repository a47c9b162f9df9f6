/*
 * Holds the journal and registers the probe components, giving their fields and operations the
 * names by which they are looked up, as in callLater("ping").
 */
#include "tests/engine/core/probe_components.h"

#include "engine/core/type_registry.h"

namespace core_tests {

std::vector<std::string>& journal() {
  // Lives until the program ends, so tests have to clear it themselves.
  static std::vector<std::string> lines;
  return lines;
}

RAMPAGE_COMPONENT(Probe) {
  d.field("frames", &Probe::frames);
  d.field("logFrames", &Probe::logFrames);
  d.field("target", &Probe::target);
  d.field("items", &Probe::items);
  d.field("speed", &Probe::speed);
  d.operation("ping", &Probe::ping);
  d.operation("pingWith", &Probe::pingWith);
}

RAMPAGE_COMPONENT(EarlyProbe) {
  d.operation("ping", &EarlyProbe::ping);
  // Ahead of components that set no order.
  d.startOrder(-10);
}

RAMPAGE_COMPONENT(NeedsTarget) { d.field("target", &NeedsTarget::target); }

}  // namespace core_tests

namespace core_tests {
RAMPAGE_COMPONENT(Switcher) { d.field("target", &Switcher::target); }
}  // namespace core_tests
