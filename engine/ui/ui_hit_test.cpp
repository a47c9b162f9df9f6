#include "engine/ui/ui_hit_test.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/press_blocker.h"
#include "engine/ui/ui_rect.h"

#include <tuple>

namespace engine {

namespace {

// Where something is drawn: higher sort orders over lower, later in the scene over earlier.
struct Layer {
  int sortOrder = 0;
  int sceneIndex = 0;
  bool operator>(const Layer& other) const {
    return std::tie(sortOrder, sceneIndex) > std::tie(other.sortOrder, other.sceneIndex);
  }
};

// Visits every button that accepts presses and every blocking panel on a shown canvas, with
// its layer, in scene order.
template <typename Visit>
void forEachPressTaker(Scene& scene, Visit visit) {
  int index = 0;
  scene.forEachObject([&](SceneObject& object) {
    ++index;
    auto* button = object.getComponent<Button>();
    auto* blocker = object.getComponent<PressBlocker>();
    const bool pressable = button != nullptr && button->acceptsPress();
    const bool blocking = blocker != nullptr && blocker->isBlocking();
    if (!pressable && !blocking) return;
    Canvas* canvas = owningCanvas(object);
    if (canvas == nullptr || !canvas->isShown()) return;
    visit(object, pressable ? button : nullptr, Layer{canvas->sortOrder, index});
  });
}

}  // namespace

UiHit uiHitAt(Scene& scene, glm::vec2 point) {
  UiHit best;
  Layer bestLayer;
  forEachPressTaker(scene, [&](SceneObject& object, Button* button, Layer layer) {
    if (!layoutRect(object).contains(point)) return;
    if (best.taken() && bestLayer > layer) return;
    best = button != nullptr ? UiHit{button, nullptr} : UiHit{nullptr, &object};
    bestLayer = layer;
  });
  return best;
}

SceneObject* blockerOver(Scene& scene, const Button& button) {
  const ScreenRect rect = layoutRect(button.object());
  const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
  // The walk reaches a blocker before or after the button; both are kept until the end.
  SceneObject* top = nullptr;
  Layer topLayer;
  Layer buttonLayer;
  bool buttonShown = false;
  forEachPressTaker(scene, [&](SceneObject& object, Button* pressable, Layer layer) {
    if (pressable == &button) {
      buttonShown = true;
      buttonLayer = layer;
    } else if (pressable == nullptr && layoutRect(object).contains(centre) && (top == nullptr || layer > topLayer)) {
      top = &object;
      topLayer = layer;
    }
  });
  return buttonShown && top != nullptr && topLayer > buttonLayer ? top : nullptr;
}

}  // namespace engine
