/*
 * Registers the line's fields by name and works out its world-space ends from the owning object's
 * transform on each call, so they follow the object's movement.
 */
#include "engine/materials/line_renderer.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(LineRenderer) {
  d.field("start", &LineRenderer::start);
  d.field("end", &LineRenderer::end);
  d.field("width", &LineRenderer::width);
  d.field("color", &LineRenderer::color);
}

glm::vec3 LineRenderer::worldStart() const { return object().transform().transformPoint(start); }
glm::vec3 LineRenderer::worldEnd() const { return object().transform().transformPoint(end); }

}  // namespace engine
