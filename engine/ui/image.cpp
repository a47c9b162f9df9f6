/*
 * Registers the picture and its tint as fields scenes can set.
 */
#include "engine/ui/image.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(Image) {
  d.field("picture", &Image::picture);
  d.field("color", &Image::color);
}

}  // namespace engine
