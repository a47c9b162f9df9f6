/*
 * Registers the bar's placement, look and hiding rule as scene fields; nothing is computed or
 * drawn here.
 */
#include "engine/ui/overhead_bar.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(OverheadBar) {
  d.field("height", &OverheadBar::height);
  d.field("size", &OverheadBar::size);
  d.field("color", &OverheadBar::color);
  d.field("hideWhenEmpty", &OverheadBar::hideWhenEmpty);
}

}  // namespace engine
