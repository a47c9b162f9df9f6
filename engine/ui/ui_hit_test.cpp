#include "engine/ui/ui_hit_test.h"

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace engine {

Button* buttonAt(Scene& scene, glm::vec2 point) {
  Button* best = nullptr;
  int bestOrder = 0;
  scene.forEachObject([&](SceneObject& object) {
    auto* button = object.getComponent<Button>();
    if (button == nullptr || !button->acceptsPress()) return;
    Canvas* canvas = owningCanvas(object);
    if (canvas == nullptr || !canvas->isShown() || !layoutRect(object).contains(point)) return;
    if (best == nullptr || canvas->sortOrder >= bestOrder) {
      best = button;
      bestOrder = canvas->sortOrder;
    }
  });
  return best;
}

}  // namespace engine
