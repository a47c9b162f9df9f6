/*
 * Finds an object's rectangle by climbing its parents to a canvas or a root, then placing each
 * UiRect inside its parent's rectangle on the way back.
 */
#include "engine/ui/ui_rect.h"

#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_screen.h"

namespace engine {

RAMPAGE_COMPONENT(UiRect) {
  d.field("anchor", &UiRect::anchor);
  d.field("pivot", &UiRect::pivot);
  d.field("position", &UiRect::position);
  d.field("size", &UiRect::size);
}

namespace {

ScreenRect canvasRect(const SceneObject& object) { return {{0.0f, 0.0f}, canvasSizeIn(object.scene().runtime())}; }

// With the defaults on a 1280 x 720 parent, the anchor point is (640, 360) and the pivot takes off
// (80, 20), so the rect runs from (560, 340) to (720, 380).
ScreenRect place(const UiRect& rect, const ScreenRect& parent) {
  glm::vec2 anchorPoint = parent.min + rect.anchor * parent.size();
  glm::vec2 min = anchorPoint + rect.position - rect.pivot * rect.size;
  return {min, min + rect.size};
}

}  // namespace

ScreenRect layoutRect(const SceneObject& object) {
  // A canvas is the top of the layout, whatever its ancestors are.
  if (object.getComponent<Canvas>() != nullptr) return canvasRect(object);
  ScreenRect parent = object.parent() != nullptr ? layoutRect(*object.parent()) : canvasRect(object);
  const auto* own = object.getComponent<UiRect>();
  return own != nullptr ? place(*own, parent) : parent;
}

}  // namespace engine
