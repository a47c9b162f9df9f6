/*
 * Registers the canvas's one scene field and finds a widget's canvas by walking from its object up
 * through the parents.
 */
#include "engine/ui/canvas.h"

#include "engine/core/type_registry.h"

namespace engine {

RAMPAGE_COMPONENT(Canvas) { d.field("sortOrder", &Canvas::sortOrder); }

Canvas* owningCanvas(const SceneObject& object) {
  for (const SceneObject* current = &object; current != nullptr; current = current->parent()) {
    if (auto* canvas = current->getComponent<Canvas>()) return canvas;
  }
  return nullptr;
}

}  // namespace engine
