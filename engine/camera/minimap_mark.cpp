/*
 * Registers the mark's colour and size as named fields, with no behaviour of its own.
 */
#include "engine/camera/minimap_mark.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(MinimapMark) {
  d.field("color", &MinimapMark::color);
  d.field("size", &MinimapMark::size);
}

}  // namespace engine
